#include "Listening.h"

#include "LessonLoader.h"
#include "MciControl.h"

namespace editor {

QStringList Listening::lesson(const QString& database, const QString& voiceFile, const QString& name,
                              vorda::MarkableText& text) {
    return speak(database, voiceFile, name, vorda::readAll, QString(), text);
}

QStringList Listening::character(const QString& database, const QString& voiceFile, const QString& name,
                                 const QString& ch, vorda::MarkableText& text) {
    return speak(database, voiceFile, name, vorda::readOneWord, ch, text);
}

void Listening::stop() {
    mmc_.setCommand("stop");
    if (state_.speaking) state_.stopspeak = true;
}

QStringList Listening::speak(const QString& database, const QString& voiceFile, const QString& name,
                             std::int16_t mode, const QString& pick, vorda::MarkableText& text) {
    if (state_.speaking) return {};
    vorda::LessonLoader loader;
    const vorda::LessonListing listing = loader.open(database);
    if (!listing.notices.isEmpty()) return listing.notices;
    const vorda::LessonSelection selection = loader.select(name);
    if (!selection.completed) return selection.notices;
    vorda::openvoice(mmc_, voiceFile);
    state_.readword = mode;
    state_.stopspeak = false;
    state_.markpos = 0;
    state_.readlist = loader.alllist();
    // The whole lesson is what a press anywhere on the text picks in vorda's whole-lesson mode, without the
    // spaces at its ends.
    const QString ss = mode == vorda::readAll ? vorda::trimSpaces(text.text()) : pick;
    state_.speaking = true;
    // The player stays open, as in vorda, so that the last clip plays to its end.
    vorda::speakword(state_, voice_, text, loader.wordlist(), ss);
    return {};
}

}  // namespace editor
