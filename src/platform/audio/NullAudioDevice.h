// NullAudioDevice: no sound; moves every voice on by the frame's real time.
#pragma once
#include "platform/audio/AudioDevice.h"

namespace mc {

class NullAudioDevice final : public AudioDevice {
public:
    const char* name() const override { return "null"; }
    bool realtime() const override { return false; }
    void start(AudioMixer&) override {}
    void frame(AudioMixer& mixer, float realSeconds) override;
    void setSuspended(bool suspended) override { suspended_ = suspended; }
    void stop() override {}

private:
    bool suspended_ = false;
};

}  // namespace mc
