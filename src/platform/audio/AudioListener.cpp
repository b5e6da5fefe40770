// AudioListener: keeps the list of enabled listeners; the most recently enabled one hears.
#include "platform/audio/AudioListener.h"
#include <algorithm>
#include <vector>
#include "platform/audio/AudioService.h"

namespace mc {

namespace {
// Holds the enabled listeners in the order they were enabled, and picks the one that hears by
// searching from the newest back. Enabling appends, while disabling and destruction remove, so the
// list keeps no pointer to a dead listener. Volume and pause are passed on to the audio service.
std::vector<AudioListener*>& listeners() {
    static std::vector<AudioListener*> list;
    return list;
}
}  // namespace

AudioListener::AudioListener(const AudioListener& o) : Component(o) {}

AudioListener::~AudioListener() { unregister(); }

void AudioListener::onEnable() {
    // Leaving first means a repeated enable moves the listener to the end instead of listing it
    // twice.
    unregister();
    listeners().push_back(this);
    registered_ = true;
}

void AudioListener::onDisable() { unregister(); }

void AudioListener::unregister() {
    if (!registered_) return;
    auto& l = listeners();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    registered_ = false;
}

AudioListener* AudioListener::current() {
    auto& l = listeners();
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

float AudioListener::volume() { return AudioService::masterVolume(); }
void AudioListener::setVolume(float v) { AudioService::setMasterVolume(v); }
bool AudioListener::pause() { return AudioService::paused(); }
void AudioListener::setPause(bool p) { AudioService::setPaused(p); }

}  // namespace mc
