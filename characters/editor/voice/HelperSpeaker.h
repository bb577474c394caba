#pragma once

#include "Speaker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <stdexcept>

class QEventLoop;
class QProcess;

namespace editor {

// Thrown when speaking has to stop: the helper did not answer in time, could not be started, ended, or the person
// stopped the voicing. what() says so to the person, in Chinese (UTF-8).
class SpeakingStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A speaker that has the editor's speech helper (vorda-editor-speech, a process of its own started with exec) say
// each word, so that the speech engine never runs inside the editor and a hang in it cannot freeze the window. The
// helper starts with the first word and stays for the next ones. While it waits for an answer, the speaker runs the
// event loop: the window keeps painting and answering (a modal progress dialog keeps the rest of it still). An
// answer that takes longer than the limit stops the word, and so does cancel(); the helper is then ended, and the
// next word starts a new one. Other failures of the engine throw std::runtime_error with the engine's own words.
class HelperSpeaker : public speech::Speaker {
public:
    // The time one word may take, the helper's start included: many times what espeak-ng needs for a word.
    static constexpr std::chrono::milliseconds kAnswerLimit{15000};

    HelperSpeaker(QString program, QStringList arguments = {}, std::chrono::milliseconds answerLimit = kAnswerLimit);
    ~HelperSpeaker() override;
    HelperSpeaker(const HelperSpeaker&) = delete;
    HelperSpeaker& operator=(const HelperSpeaker&) = delete;

    // The rate of the last answer (0 before the first).
    int sampleRate() const override { return sampleRate_; }
    std::vector<float> say(std::string_view input, speech::Voice voice, int wordsPerMinute) override;

    // Stops the word being waited for: say() throws SpeakingStopped. Does nothing between words.
    void cancel();

    // The helper beside the running program.
    static QString besideProgram();

private:
    enum class Outcome { answered, timedOut, cancelled, ended };

    void start();
    void end();
    Outcome awaitAnswer();
    // True once buffer_ holds a whole answer.
    bool answerComplete() const;

    QString program_;
    QStringList arguments_;
    std::chrono::milliseconds answerLimit_;
    std::unique_ptr<QProcess> helper_;
    QByteArray buffer_;
    QEventLoop* waiting_ = nullptr;
    bool cancelled_ = false;
    int sampleRate_ = 0;
};

}  // namespace editor
