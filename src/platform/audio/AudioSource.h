// AudioSource: plays a clip once or looped, with volume, pitch and mute; the mixer reads it.
#pragma once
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
    bool spatial = false;   // attenuated by distance to the listener
    float maxDistance = 60.0f;

    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    double time() const { return position_; }  // seconds into the clip

    void awake() override;
    void onDisable() override;

    // Mixer state (read and advanced by the audio service).
    double position_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    struct OneShot { std::shared_ptr<AudioClip> clip; float volume; double pos; };
    std::vector<OneShot> oneShots_;
};

}  // namespace mc
