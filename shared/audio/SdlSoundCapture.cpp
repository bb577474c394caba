/*
 * Captures mono float samples from the default recording device: SDL's audio thread appends them,
 * and take() hands over all gathered so far. open() holds a share of the audio subsystem that
 * close() gives back.
 */
#include "SdlSoundCapture.h"

namespace audio {

SdlSoundCapture::~SdlSoundCapture() { close(); }

bool SdlSoundCapture::open() {
    // Returning early keeps the subsystem's init and quit calls paired.
    if (device_ != 0)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    store_.clear();
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlSoundCapture::captured;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The frequency may change, so rate_ records the rate actually obtained.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::vector<float> SdlSoundCapture::take() {
    std::vector<float> taken;
    if (device_ == 0)
        return taken;
    SDL_LockAudioDevice(device_);
    // Swapping under the device lock leaves the store empty for new samples.
    taken.swap(store_);
    SDL_UnlockAudioDevice(device_);
    return taken;
}

void SdlSoundCapture::close() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    store_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on SDL's audio thread with the device locked.
void SdlSoundCapture::captured(void* self, Uint8* stream, int length) {
    auto* capture = static_cast<SdlSoundCapture*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    // length counts bytes; dividing by sizeof(float) gives samples.
    capture->store_.insert(capture->store_.end(), samples, samples + length / int(sizeof(float)));
}

}  // namespace audio
