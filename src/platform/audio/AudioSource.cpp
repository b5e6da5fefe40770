// AudioSource: play state changes on the main thread; the audio service mixes enabled sources.
#include "platform/audio/AudioSource.h"
#include <algorithm>
#include <cmath>
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"

namespace mc {

AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      spatial(o.spatial),
      maxDistance(o.maxDistance),
      minDistance(o.minDistance),
      ignorePause(o.ignorePause) {}

AudioSource::~AudioSource() { AudioService::unregisterSource(this); }

void AudioSource::play() {
    if (!clip) {
        stop();
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    voice_ = AudioService::newVoiceId();
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    oneShots_.push_back(
        OneShot{std::move(c), std::max(0.0f, volumeScale), 0.0, AudioService::newVoiceId()});
}

void AudioSource::setTime(double seconds) {
    const double len = clip ? clip->length() : 0.0;
    position_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, len) : 0.0;
    // A new voice makes the mixer start from the new position.
    if (playing_) voice_ = AudioService::newVoiceId();
}

// Playback starts in onEnable (playOnAwake) so that a source re-enabled later starts again, as
// the car's engine sound does when the car's sounds are switched back on.
void AudioSource::awake() {}

void AudioSource::onEnable() {
    AudioService::registerSource(this);
    if (playOnAwake && !playing_) play();
}

// A disabled source (or one under a hidden node) falls silent and forgets its position.
void AudioSource::onDisable() {
    stop();
    AudioService::unregisterSource(this);
}

}  // namespace mc
