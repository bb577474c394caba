#include "SoundOutputs.h"

#include <QMediaDevices>
#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace pinyin {

namespace {

// Whether a sound server takes clients now; asked for at most about a second, and never starting one.
bool soundServerAnswers() {
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Pimbra");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (int step = 0; step < 20 && !ready; ++step) {
            const pa_context_state_t state = pa_context_get_state(context);
            ready = state == PA_CONTEXT_READY;
            if (!PA_CONTEXT_IS_GOOD(state)) break;
            if (!ready && (pa_mainloop_prepare(loop, 50000) < 0 || pa_mainloop_poll(loop) < 0 ||
                           pa_mainloop_dispatch(loop) < 0))
                break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return ready;
}

}  // namespace

// Qt Multimedia lists the devices of the sound server it found at start-up and never looks for one that starts
// later; that one is asked for directly. A null device is the system's default: the player picks its sink when the
// movie starts.
std::optional<QAudioDevice> SystemSoundOutputs::current() {
    if (!QMediaDevices::audioOutputs().isEmpty()) return QMediaDevices::defaultAudioOutput();
    if (soundServerAnswers()) return QAudioDevice();
    return std::nullopt;
}

}  // namespace pinyin
