#pragma once

#include "ReadingState.h"
#include "Speaking.h"

#include <QString>
#include <QStringList>

namespace audio {
class MciControl;
}
namespace ui {
class Shell;
}

namespace editor {

// A lesson of a saved (or about to be saved) database and voice file played exactly as vorda plays it: vorda's
// lesson loader reads the lesson and vorda's speaking code plays it through the clip player, highlighting each
// character in the given text as it is spoken.
class Listening {
public:
    Listening(audio::MciControl& mmc, ui::Shell& shell) : mmc_(mmc), voice_{mmc, shell} {}

    // The whole lesson named `name`, as vorda's "读全篇" reads it. Returns the notices of vorda's loader (a
    // character without a recording, a database it cannot use); nothing is played then.
    QStringList lesson(const QString& database, const QString& voiceFile, const QString& name,
                       vorda::MarkableText& text);
    // One character of the lesson, as vorda's "读单个字" says it, with the reading chosen in that lesson.
    QStringList character(const QString& database, const QString& voiceFile, const QString& name, const QString& ch,
                          vorda::MarkableText& text);
    // Ends a running listening at its next character and cuts the clip that is playing.
    void stop();
    bool speaking() const { return state_.speaking; }

private:
    QStringList speak(const QString& database, const QString& voiceFile, const QString& name, std::int16_t mode,
                      const QString& pick, vorda::MarkableText& text);

    audio::MciControl& mmc_;
    vorda::Voice voice_;
    vorda::ReadingState state_;
};

}  // namespace editor
