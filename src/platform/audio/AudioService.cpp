// AudioService: source registry, the per-frame voice snapshot and the device choice.
#include "platform/audio/AudioService.h"
#include <algorithm>
#include <cmath>
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mc {

namespace {

// Turns the enabled audio sources into mixer voices once per frame and writes the resulting
// positions and endings back into them. Sources enter and leave a shared registry, and each stores
// its own index there. A frame collects a sorted snapshot, syncs it, lets the device run and then
// applies the reports; the snapshot refers to sources by registry index, so the registry must stay
// unchanged in between.
std::vector<AudioSource*>& sources() {
    static std::vector<AudioSource*> list;
    return list;
}

// Left and right gains of a source as heard by the listener.
struct Gains {
    float left, right;
};

// Without a listener, or for a source that is not spatial, both ears get the plain gain. Otherwise
// distance sets the loudness and the listener's right axis sets the balance.
Gains spatialGains(const AudioSource& s, float gain, const AudioListener* listener) {
    if (!s.spatial || !listener) return {gain, gain};
    const Vec3 offset =
        s.node() ? s.transform().position() - listener->transform().position() : Vec3{};
    const float d = offset.magnitude();
    const float lo = std::max(0.0f, s.minDistance);
    // The minimum gap of 0.01 keeps the division below from hitting zero when both distances are
    // equal.
    const float hi = std::max(lo + 0.01f, s.maxDistance);
    float att = 1.0f;
    if (d >= hi) {
        att = 0.0f;
    } else if (d > lo) {
        const float t = (d - lo) / (hi - lo);
        // Squared falloff: with distances 2 and 60, a source 31 away has t = 0.5 and plays at a
        // quarter of its gain.
        att = (1.0f - t) * (1.0f - t);
    }
    // Pan by the side the source is on; never louder than the centre.
    const float pan =
        d > 1e-4f ? clampf(dot(offset / d, listener->transform().right()), -1, 1) : 0.0f;
    const float g = gain * att;
    // Only the far ear is turned down: fully to the right, the left ear gets 0.4 of the gain and
    // the right ear all of it.
    return {g * (1.0f - 0.6f * std::max(pan, 0.0f)), g * (1.0f - 0.6f * std::max(-pan, 0.0f))};
}

}  // namespace

AudioService::AudioService(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
    device_->start(mixer_);
}

AudioService::~AudioService() {
    // The mixer member is destroyed before the device member, so the device has to stop using it
    // here. After shutdown() this is a second stop.
    if (device_) device_->stop();
}

void AudioService::setMasterVolume(float v) {
    masterVolume_ = std::isfinite(v) ? clamp01(v) : 1.0f;
}

const char* AudioService::deviceName() const { return device_->name(); }
bool AudioService::realtimeDevice() const { return device_->realtime(); }

void AudioService::registerSource(AudioSource* s) {
    auto& list = sources();
    // The stored index counts only if the list really holds this source there, which makes a
    // repeated registration harmless.
    if (s->registryIndex_ >= 0 && s->registryIndex_ < static_cast<int>(list.size()) &&
        list[s->registryIndex_] == s)
        return;
    s->registryIndex_ = static_cast<int>(list.size());
    list.push_back(s);
}

void AudioService::unregisterSource(AudioSource* s) {
    auto& list = sources();
    const int i = s->registryIndex_;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != s) return;
    // The last source fills the gap, so removal takes constant time but does not keep the order.
    // Clearing the index comes last because the removed source may itself be the last one.
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
    s->registryIndex_ = -1;
}

uint32_t AudioService::newVoiceId() {
    static uint32_t next = 0;
    if (++next == 0) ++next;  // 0 means "no voice"
    return next;
}

// The snapshot goes to the mixer first, so that this frame's plays, pauses and volumes already
// govern the time the null device advances; the positions are then read back into the sources.
void AudioService::endOfFrame() {
    collect();
    reports_.resize(descs_.size());
    mixer_.sync(descs_.data(), descs_.size(), reports_.data());
    device_->frame(mixer_, Time::unscaledDeltaTime());
    mixer_.read(descs_.data(), descs_.size(), reports_.data());
    applyReports();
}

void AudioService::collect() {
    descs_.clear();
    const AudioListener* listener = AudioListener::current();
    const auto& list = sources();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        AudioSource& s = *list[i];
        if (!s.isActiveAndEnabled()) continue;
        // A clip without a positive sample rate is left out, since positions are later divided by
        // that rate.
        const bool wantsMain = s.playing_ && s.clip && s.clip->sampleRate > 0 && s.voice_ != 0;
        if (!wantsMain && s.oneShots_.empty()) continue;
        const float gain = s.mute ? 0.0f : std::max(0.0f, s.volume) * masterVolume_;
        const Gains g = spatialGains(s, gain, listener);
        const bool held = s.paused_ || (paused_ && !s.ignorePause);
        // Shared by the main clip and the one-shots of this source: pitch, hold and owner are set
        // once, the rest per voice.
        VoiceDesc d;
        d.pitch = s.pitch;
        d.held = held;
        d.owner = i;
        if (wantsMain) {
            d.id = s.voice_;
            // Points into the source rather than copying the shared pointer, so the clip must stay
            // put until sync has run.
            d.clip = &s.clip;
            d.startSample = s.position_ * s.clip->sampleRate;
            d.gainLeft = g.left;
            d.gainRight = g.right;
            d.loop = s.loop;
            d.slot = -1;
            descs_.push_back(d);
        }
        for (int k = 0; k < static_cast<int>(s.oneShots_.size()); ++k) {
            const AudioSource::OneShot& o = s.oneShots_[k];
            if (!o.clip || o.clip->sampleRate <= 0 || o.voice == 0) continue;
            d.id = o.voice;
            d.clip = &o.clip;
            d.startSample = o.pos * o.clip->sampleRate;
            d.gainLeft = g.left * o.volume;
            d.gainRight = g.right * o.volume;
            d.loop = false;
            d.slot = k;
            descs_.push_back(d);
        }
    }
    // The mixer merges by id and relies on this order. Ids are handed out by play time, not by
    // registry position, so the list does not arrive sorted.
    std::sort(descs_.begin(), descs_.end(),
              [](const VoiceDesc& a, const VoiceDesc& b) { return a.id < b.id; });
}

void AudioService::applyReports() {
    const auto& list = sources();
    bool oneShotEnded = false;
    for (size_t i = 0; i < descs_.size(); ++i) {
        const VoiceDesc& d = descs_[i];
        const VoiceReport& r = reports_[i];
        AudioSource& s = *list[d.owner];
        // A negative slot marks the main clip; other values index the source's one-shots.
        if (d.slot < 0) {
            if (r.finished) {
                s.playing_ = false;
                s.paused_ = false;
                s.position_ = 0;
                s.voice_ = 0;
            } else {
                s.position_ = r.sample / s.clip->sampleRate;
            }
        } else {
            AudioSource::OneShot& o = s.oneShots_[d.slot];
            if (r.finished) {
                // Only marked here, because erasing now would shift the slots that later voices in
                // the snapshot still refer to. The marked ones are erased after the loop.
                o.voice = 0;
                oneShotEnded = true;
            } else {
                o.pos = r.sample / o.clip->sampleRate;
            }
        }
    }
    if (!oneShotEnded) return;
    for (AudioSource* s : list)
        std::erase_if(s->oneShots_, [](const AudioSource::OneShot& o) { return o.voice == 0; });
}

void AudioService::applicationPause(bool paused) { device_->setSuspended(paused); }

void AudioService::shutdown() { device_->stop(); }

std::unique_ptr<EngineService> makeAudioService(bool headless) {
    std::unique_ptr<AudioDevice> device;
    if (!headless) device = SdlAudioDevice::open();
    // Covers both a headless run and a sound device that could not be opened.
    if (!device) device = std::make_unique<NullAudioDevice>();
    Log::info(std::string("audio: ") + device->name() + " device");
    return std::make_unique<AudioService>(std::move(device));
}

}  // namespace mc
