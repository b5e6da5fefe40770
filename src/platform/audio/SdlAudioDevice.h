// SdlAudioDevice: stereo float output through an SDL2 audio device; the device's callback
// thread renders the mixer. open() gives nullptr when no real device is available.
#pragma once
#include <cstdint>
#include <memory>
#include "platform/audio/AudioDevice.h"

namespace mc {

class SdlAudioDevice final : public AudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    const char* name() const override { return "sdl"; }
    bool realtime() const override { return true; }
    void start(AudioMixer& mixer) override;
    void frame(AudioMixer&, float) override {}
    void setSuspended(bool suspended) override;
    void stop() override;

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

private:
    SdlAudioDevice() = default;
    static void callback(void* self, uint8_t* stream, int bytes);
    uint32_t device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    AudioMixer* mixer_ = nullptr;
    bool ownsSubsystem_ = false;
};

}  // namespace mc
