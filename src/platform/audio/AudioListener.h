// AudioListener: the ears of the scene (usually on the main camera). Spatial sources are
// attenuated by their distance to the last enabled listener and panned by its right axis.
// The class-wide volume and pause are the audio service's master volume and global pause.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class AudioListener final : public Component {
    MC_COMPONENT(AudioListener)
public:
    AudioListener() = default;
    AudioListener(const AudioListener& o);
    ~AudioListener() override;

    void onEnable() override;
    void onDisable() override;

    // The listener that spatial sources are heard by, or nullptr.
    static AudioListener* current();
    // Master volume 0..1 over every source.
    static float volume();
    static void setVolume(float v);
    // Pauses every source that is not flagged ignorePause.
    static bool pause();
    static void setPause(bool p);

private:
    void unregister();
    bool registered_ = false;
};

}  // namespace mc
