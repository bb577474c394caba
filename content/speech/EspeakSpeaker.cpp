/*
 * Drives espeak-ng synthesis and phoneme transcription, running each request in a forked child.
 * The engine is initialised once in the parent in synchronous mode, with collectSamples as its
 * callback. Each child inherits that freshly loaded state, selects a voice, does the work and
 * sends the result bytes back through a pipe. The parent reads until the child closes the pipe,
 * reaps it, and turns a nonzero exit into std::runtime_error. The child's message is kept when it
 * sent one.
 */
#include "EspeakSpeaker.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace speech {
namespace {

// The buffer starts zeroed, so a message the library leaves unwritten reads as empty.
std::string statusText(espeak_ng_STATUS status) {
    char buffer[256] = {};
    espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
    return buffer;
}

void check(espeak_ng_STATUS status, const std::string& what) {
    if (status != ENS_OK)
        throw std::runtime_error("espeak-ng: " + what + ": " + statusText(status));
}

// user_data is the std::string handed to espeak_ng_Synthesize, and each chunk of 16-bit samples is
// appended to it as raw bytes. Returning 0 lets synthesis continue.
int collectSamples(short* wave, int count, espeak_EVENT* events) {
    if (wave && count > 0 && events) {
        auto* out = static_cast<std::string*>(events->user_data);
        out->append(reinterpret_cast<const char*>(wave), static_cast<std::size_t>(count) * sizeof(short));
    }
    return 0;
}

// The function-local static runs the initialisation once per process. If it throws, the static is
// not set and the next call tries again.
void startEngineOnce() {
    static const bool started = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        check(status, "cannot load the voice data");
        check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "cannot set up synthesis");
        espeak_SetSynthCallback(collectSamples);
        return true;
    }();
    (void)started;
}

void selectVoice(Voice voice) {
    check(espeak_ng_SetVoiceByName(EspeakSpeaker::voiceName(voice)),
          std::string("no voice ") + EspeakSpeaker::voiceName(voice));
}

// Retries after a signal interruption and after a short write. A zero or failed write returns
// false.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Ends at end of file, which comes once the child has closed its write end or exited. An error
// also ends the read, returning what was received so far.
std::string readAll(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string EspeakSpeaker::isolated(const std::function<std::string()>& job) {
    // Taken before fork so the child can tell whether its parent died before the death signal was
    // armed.
    const pid_t parent = ::getpid();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error(std::string("espeak-ng: no pipe: ") + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        throw std::runtime_error(std::string("espeak-ng: cannot start a synthesis process: ") + std::strerror(errno));
    }
    if (child == 0) {
        // A request ends with the process that made it, so that a hang in the engine outlives no one.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent is already gone, the child has been reparented and the signal will never
        // come, so it leaves at once.
        if (::getppid() != parent) _exit(2);
        ::close(pipeEnds[0]);
        int code = 0;
        std::string bytes;
        try {
            bytes = job();
        } catch (const std::exception& e) {
            bytes = e.what();
            code = 1;
        }
        // _exit skips destructors and atexit handlers, which would otherwise run on state copied
        // from the parent, such as unflushed stdio buffers.
        _exit(writeAll(pipeEnds[1], bytes) ? code : 2);
    }
    ::close(pipeEnds[1]);
    // The parent's write end is closed first. Otherwise the pipe would never reach end of file and
    // this read would block.
    std::string bytes = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A signal, code 2, or code 1 with an empty message gives the generic error. Only code 1 with
    // a message rethrows the child's text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(bytes.empty() || WEXITSTATUS(status) != 1 ? "espeak-ng: the synthesis process failed"
                                                                           : bytes);
    return bytes;
}

// The engine is loaded in this process before any fork. The child job checks that both voices can
// be selected, so a missing voice throws here rather than at the first word.
EspeakSpeaker::EspeakSpeaker() {
    startEngineOnce();
    sampleRate_ = espeak_ng_GetSampleRate();
    isolated([] {
        selectVoice(Voice::female);
        selectVoice(Voice::male);
        return std::string();
    });
}

const char* EspeakSpeaker::voiceName(Voice voice) {
    return voice == Voice::female ? "cmn-latn-pinyin+f3" : "cmn-latn-pinyin+m3";
}

std::vector<float> EspeakSpeaker::say(std::string_view input, Voice voice, int wordsPerMinute) {
    const std::string text(input);
    const std::string bytes = isolated([&] {
        selectVoice(voice);
        check(espeak_ng_SetParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0),
              "cannot set the rate");
        // The breath noise of the voice variants comes from the C library's generator.
        std::srand(1);
        // Its address is the user_data that collectSamples appends to.
        std::string wave;
        check(espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                   espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &wave),
              "cannot speak \"" + text + "\"");
        check(espeak_ng_Synchronize(), "synthesis did not finish");
        return wave;
    });
    // Two bytes make one sample. memcpy is used because the string's bytes need not be aligned for
    // short, and 32768 maps the values onto [-1, 1).
    std::vector<float> samples(bytes.size() / sizeof(short));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        short s = 0;
        std::memcpy(&s, bytes.data() + i * sizeof(short), sizeof(short));
        samples[i] = static_cast<float>(s) / 32768.0f;
    }
    return samples;
}

std::string EspeakSpeaker::phonemes(std::string_view input, Voice voice) {
    const std::string text(input);
    return isolated([&] {
        selectVoice(voice);
        const void* cursor = text.c_str();
        std::string result;
        while (cursor) {
            // Each call advances cursor by one clause and sets it to null after the last. The
            // clauses are joined with single spaces.
            const char* part = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, 0);
            if (!part)
                break;
            if (!result.empty())
                result += ' ';
            result += part;
        }
        return result;
    });
}

}  // namespace speech
