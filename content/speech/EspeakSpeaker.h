#pragma once

#include "Speaker.h"

#include <functional>
#include <string>

namespace speech {

// The real speaker: libespeak-ng with the Mandarin voice that reads Latin letters as pinyin, so that both
// characters and pinyin with tone numbers are spoken as Mandarin. Variant +f3 is the female voice, +m3 the male.
//
// The engine keeps state from one utterance to the next (its noise generator, pitch flutter, echo), so the same
// word would come out slightly different depending on what was said before it. Each request therefore runs in a
// short-lived child process that starts from the freshly loaded engine: a word's samples depend only on the word,
// its voice and its rate, and the default content is the same bytes on every build.
// Throws std::runtime_error when the engine or a voice cannot be loaded or a request fails.
class EspeakSpeaker : public Speaker {
public:
    EspeakSpeaker();

    int sampleRate() const override { return sampleRate_; }
    std::vector<float> say(std::string_view input, Voice voice, int wordsPerMinute) override;

    // The engine's phoneme transcription of the input, as `espeak-ng -x` prints it.
    std::string phonemes(std::string_view input, Voice voice);

    static const char* voiceName(Voice voice);

private:
    // Runs `job` in a child process and returns the bytes it produced; throws with the child's message on failure.
    static std::string isolated(const std::function<std::string()>& job);

    int sampleRate_ = 0;
};

}  // namespace speech
