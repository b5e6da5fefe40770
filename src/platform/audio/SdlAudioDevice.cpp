// SdlAudioDevice: opens the default SDL2 output (float, stereo) and mixes in its callback.
#include "platform/audio/SdlAudioDevice.h"
#include <SDL.h>
#include <cstring>
#include <string>
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace mc {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("audio: no audio subsystem (") + SDL_GetError() +
                      "), sound is off");
            return nullptr;
        }
        dev->ownsSubsystem_ = true;
    }
    // The dummy driver plays nothing; the null device keeps the same timing cheaper. The disk
    // driver is a real output (it writes the mix to a file), used to check what is heard.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        Log::info("audio: no audio output driver, sound is off");
        return nullptr;  // the destructor releases the subsystem
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = dev.get();
    dev->device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev->device_ == 0 || have.format != AUDIO_F32SYS || have.channels < 1) {
        Log::info(std::string("audio: cannot open an output device (") + SDL_GetError() +
                  "), sound is off");
        return nullptr;
    }
    dev->rate_ = have.freq;
    dev->channels_ = have.channels;
    return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
    stop();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::start(AudioMixer& mixer) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::setSuspended(bool suspended) {
    if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

void SdlAudioDevice::stop() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    mixer_ = nullptr;
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    std::memset(stream, 0, static_cast<size_t>(bytes));
    if (!dev->mixer_ || dev->channels_ < 1) return;
    const int frames = bytes / static_cast<int>(sizeof(float) * dev->channels_);
    float* out = reinterpret_cast<float*>(stream);
    if (dev->channels_ <= 2) {
        dev->mixer_->render(out, frames, dev->channels_, dev->rate_);
        return;
    }
    // More than two speakers: mix stereo into the front pair, the rest stays silent.
    const int chunk = 256;
    float tmp[chunk * 2];
    for (int f0 = 0; f0 < frames; f0 += chunk) {
        const int n = frames - f0 < chunk ? frames - f0 : chunk;
        std::memset(tmp, 0, sizeof(tmp));
        dev->mixer_->render(tmp, n, 2, dev->rate_);
        for (int f = 0; f < n; ++f) {
            out[(f0 + f) * dev->channels_] = tmp[f * 2];
            out[(f0 + f) * dev->channels_ + 1] = tmp[f * 2 + 1];
        }
    }
}

}  // namespace mc
