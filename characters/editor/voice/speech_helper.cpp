// vorda-editor-speech: the lesson editor's speech helper. The editor starts it with exec and asks it for words
// (see SpeechHelperProtocol.h); it speaks them with espeak-ng, so that the engine never runs inside the editor's
// threaded process and a hang in it can only ever cost the helper. The helper itself has one thread, so the engine
// may run each word in a forked copy of it (EspeakSpeaker), which makes every word depend only on itself.
#include "EspeakSpeaker.h"
#include "SpeechHelperProtocol.h"

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

namespace {

void send(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
    using namespace editor::helperprotocol;
    // The helper ends with the editor, even when a word hangs in the engine.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::unique_ptr<speech::EspeakSpeaker> engine;
    std::string cannotStart;
    try {
        engine = std::make_unique<speech::EspeakSpeaker>();
    } catch (const std::exception& e) {
        cannotStart = e.what();
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto request = parseRequest(line);
        if (!request) {
            send(errorAnswer("not a request: " + line));
        } else if (!engine) {
            send(errorAnswer(cannotStart));
        } else {
            try {
                const std::vector<float> samples = engine->say(request->input, request->voice, request->wordsPerMinute);
                send(answerHeader(engine->sampleRate(), samples.size()) +
                     std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)));
            } catch (const std::exception& e) {
                send(errorAnswer(e.what()));
            }
        }
    }
    return 0;
}
