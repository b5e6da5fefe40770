// AudioService: the engine service that mixes every enabled AudioSource. At the end of each
// frame it turns the sources (volume, pitch, mute, pause, distance to the listener) into a
// snapshot of voices for the mixer and copies the mixer's play positions back into the sources.
// Components are only touched here, on the main thread; the device thread sees the mixer only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineService.h"

namespace mc {

class AudioDevice;
class AudioSource;

class AudioService final : public EngineService {
public:
    explicit AudioService(std::unique_ptr<AudioDevice> device);
    ~AudioService() override;

    const char* serviceName() const override { return "audio"; }
    int serviceOrder() const override { return 50; }
    void endOfFrame() override;
    void applicationPause(bool paused) override;
    void shutdown() override;

    // Global pause (pause screens): every source not flagged ignorePause holds its place.
    static void setPaused(bool paused) { paused_ = paused; }
    static bool paused() { return paused_; }
    // Master volume 0..1 over every source.
    static void setMasterVolume(float v);
    static float masterVolume() { return masterVolume_; }

    const char* deviceName() const;
    bool realtimeDevice() const;
    size_t voiceCount() const { return mixer_.voiceCount(); }
    // The voice snapshot handed to the mixer at the end of the last frame (tests, debugging).
    const std::vector<VoiceDesc>& lastVoices() const { return descs_; }

    // Bookkeeping of enabled sources (AudioSource calls these).
    static void registerSource(AudioSource* s);
    static void unregisterSource(AudioSource* s);
    static uint32_t newVoiceId();

private:
    void collect();
    void applyReports();

    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::vector<VoiceDesc> descs_;
    std::vector<VoiceReport> reports_;
    static inline bool paused_ = false;
    static inline float masterVolume_ = 1.0f;
};

// The audio service for a run: the SDL device, or the null device when headless or when no
// sound output can be opened.
std::unique_ptr<EngineService> makeAudioService(bool headless);

}  // namespace mc
