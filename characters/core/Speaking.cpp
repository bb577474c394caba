/*
 * Plays lesson characters from the voice recording and highlights them in the text. speakword
 * walks a pick character by character and finds each clip in readlist or wordlist. It moves the
 * highlight with markword and plays each clip through playclip, which pumps window events around a
 * timed wait. The speaking and stopspeak flags in ReadingState carry the running state and stop
 * requests between speakword and the handlers that run during those pumps.
 */
#include "Speaking.h"

#include "MciControl.h"
#include "Module1.h"
#include "Shell.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vorda {

namespace {

// A pick that as a whole says nothing: a lone digit, colon or semicolon.
bool saysNothing(const QString& ss) {
    // These are matched against the whole pick only; a longer pick that contains them is spoken as
    // usual.
    static const QStringList silent = {QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                       QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("0"),
                                       QStringLiteral("："), QStringLiteral("；")};
    return silent.contains(ss);
}

std::int32_t clipLength(const WordClip& clip) {
    // Computed in 64 bits so a wide span cannot overflow; a negative length stays negative and
    // gets no wait in playclip.
    const auto length = static_cast<long long>(clip.RECend) - clip.RECbegin;
    if (length > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(length);
}

}  // namespace

void openvoice(audio::MciControl& mmc, const QString& path) {
    // Whatever is open is closed before the new file is set up and opened.
    mmc.setCommand("Close");
    mmc.setSetting39(0);
    mmc.setSetting25(false);
    mmc.setDeviceType("waveaudio");
    mmc.setFileName(path.toStdString());
    mmc.setCommand("open");
}

void playclip(Voice& voice, std::int32_t from, std::int32_t to, std::int32_t duration) {
    voice.mmc.setFrom(from);
    voice.mmc.setTo(to);
    voice.mmc.setCommand("play");
    voice.shell.pump();
    // A span that ends before it starts would ask for a negative wait: there is nothing to wait for. Nothing
    // longer than the player's longest span is played, so no wait is longer either: a damaged record of weeks
    // would otherwise hold the window, deaf to the child, long after the sound has stopped.
    const auto played = std::min<std::int64_t>(duration, audio::AudioEngine::kLongestSpanMs);
    // Example: a duration of 1000 gives a 900 ms wait.
    const double wait = std::nearbyint(static_cast<double>(played) * 0.9);
    voice.shell.wait(wait > 0 ? static_cast<int>(wait) : 0);
    voice.shell.pump();
}

void markword(ReadingState& state, std::int16_t start, MarkableText& txt, const QString& word) {
    const QString text = txt.text();
    // start is 1-based and clamped to at least 1, then turned into a 0-based index for indexOf;
    // markpos keeps the 1-based position.
    const qsizetype found = text.indexOf(word, std::max<qsizetype>(start, 1) - 1);
    // A position beyond what markpos can hold is treated as not found.
    if (found < 0 || found + 1 > std::numeric_limits<std::int16_t>::max()) return;
    state.markpos = static_cast<std::int16_t>(found + 1);
    txt.select(static_cast<int>(found), static_cast<int>(word.size()));
    txt.takeFocus();
}

void speakword(ReadingState& state, Voice& voice, MarkableText& txt, const ClipList& wordlist, const QString& ss) {
    const QStringList chars = characters(ss);
    const qsizetype n = chars.size();
    if (state.readword != readOneWord) {
        // In row and whole-lesson modes the whole pick is highlighted first, and markpos is set to
        // where it was found, so the per-character search starts there.
        state.markpos = 0;
        markword(state, 1, txt, ss);
    }
    std::size_t next = 0;  // first entry of readlist that may still match
    const bool silentPick = saysNothing(ss);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& ch = chars.at(i);
        // Spaces that layouttext put between characters, and silent picks, are passed over without
        // a stop check.
        if (!silentPick && ch != QStringLiteral(" ")) {
            if (state.stopspeak) {
                state.stopspeak = false;
                state.speaking = false;
                return;
            }
            state.speaking = true;
            if (state.readword != readOneWord) {
                for (std::size_t j = next; j < state.readlist.size(); ++j) {
                    if (state.readlist[j].word != ch) continue;
                    // The clip is copied because playclip pumps events that may replace readlist.
                    const WordClip clip = state.readlist[j];
                    const std::size_t lastEntry = state.readlist.size() - 1;
                    if (state.canread) {
                        // Only a match at the list's first entry leaves markpos alone, so that
                        // character is searched from where the pick was found; each later match is
                        // searched from one past the last highlight.
                        if (j >= 1 && state.markpos < std::numeric_limits<std::int16_t>::max()) ++state.markpos;
                        markword(state, state.markpos, txt, ch);
                        playclip(voice, clip.RECbegin, clip.RECend, clipLength(clip));
                        voice.shell.pump();
                    }
                    // At the last entry next stays there, so further characters can still match
                    // it.
                    next = j < lastEntry ? j + 1 : j;
                    break;
                }
            } else {
                for (std::size_t j = 0; j < wordlist.size(); ++j) {
                    if (wordlist[j].word != ch) continue;
                    if (state.canread) {
                        const WordClip clip = wordlist[j];
                        voice.shell.pump();
                        // Character mode plays every clip for a fixed 600 ms, that is, a 540 ms
                        // wait.
                        playclip(voice, clip.RECbegin, clip.RECend, 600);
                        voice.shell.pump();
                    }
                    break;
                }
            }
        }
        // Both flags are cleared after the last character even when nothing was played; an empty
        // pick leaves them as they were.
        if (i == n - 1) {
            state.stopspeak = false;
            state.speaking = false;
        }
    }
}

}  // namespace vorda
