#pragma once

#include "LessonBook.h"

#include <QString>

namespace editor {

// Gives the lessons of a book the clips they still need (new characters, own readings, continuous readings) and
// writes the grown voice file: the current one with the new clips appended after its end.
class BookVoicer {
public:
    virtual ~BookVoicer() = default;

    struct Result {
        // For the person, in Chinese; empty when every lesson got its clips.
        QString problem;
        // Set when clips were appended, so grownVoice holds the new voice file.
        bool grown = false;
    };

    virtual Result voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) = 0;
};

}  // namespace editor
