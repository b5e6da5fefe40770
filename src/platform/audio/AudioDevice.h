// AudioDevice: where the mixer's sound goes. The SDL backend renders from its own thread; the
// null twin (headless runs, no sound card) advances the same voices by the frame time so that
// playback positions and ends behave the same without a device.
#pragma once

namespace mc {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    // True when a device thread advances the mixer in real time.
    virtual bool realtime() const = 0;
    // Called once, before the first frame, with the mixer to play (outlives the device's use).
    virtual void start(AudioMixer& mixer) = 0;
    // Called at the end of every frame with the real seconds the frame took.
    virtual void frame(AudioMixer& mixer, float realSeconds) = 0;
    // The application went to the background (true) or came back.
    virtual void setSuspended(bool suspended) = 0;
    virtual void stop() = 0;
};

}  // namespace mc
