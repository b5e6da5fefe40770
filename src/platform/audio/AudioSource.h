// AudioSource: plays a clip once or looped, with volume, pitch and mute; the mixer reads it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class AudioClip;

class AudioSource final : public Component {
    MC_COMPONENT(AudioSource)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool spatial = false;  // attenuated by distance to the listener
    float maxDistance = 60.0f;
    float minDistance = 2.0f;  // full volume up to this distance from the listener
    bool ignorePause = false;  // keeps playing while the audio service is paused (menus)

    AudioSource() = default;
    // A copy (instantiate) takes the settings, not the playback: it starts silent.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    double time() const { return position_; }  // seconds into the clip
    // Moves the play position (seconds, clamped to the clip); a playing source continues there.
    void setTime(double seconds);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Mixer state (read and advanced by the audio service).
    double position_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume;
        double pos;
        uint32_t voice = 0;
    };
    std::vector<OneShot> oneShots_;
    uint32_t voice_ = 0;      // mixer voice of the main clip (new on every play)
    int registryIndex_ = -1;  // slot in the audio service's list of enabled sources
};

}  // namespace mc
