// AudioMixer: merging the per-frame voice snapshot, resampled mixing and position advance.
#include "platform/audio/AudioMixer.h"
#include <algorithm>
#include <cmath>
#include "platform/audio/AudioClip.h"

namespace mc {

// Keeps a list of playing voices sorted by id and moves them through their clips. Each snapshot is
// merged into that list by sync, after which either render or advance moves the positions and read
// reports them back. One mutex guards the list, since rendering may happen on another thread.
// Voices carry their position and ramped gains from one snapshot to the next.
AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

// Walks the sorted snapshot and the sorted old voices side by side, building the new list in
// spare_. Old ids that the snapshot skips stay behind in voices_ and go when the lists are swapped
// and cleared.
void AudioMixer::sync(const VoiceDesc* descs, size_t count, VoiceReport* reports) {
    std::lock_guard<std::mutex> lock(mutex_);
    spare_.clear();
    size_t old = 0;
    for (size_t i = 0; i < count; ++i) {
        const VoiceDesc& d = descs[i];
        while (old < voices_.size() && voices_[old].id < d.id) ++old;
        const std::shared_ptr<AudioClip>* clip = d.clip;
        if (old < voices_.size() && voices_[old].id == d.id) {
            spare_.push_back(std::move(voices_[old]));
            ++old;
            Voice& v = spare_.back();
            // The source was given another clip: the voice it was playing has ended.
            if (!clip || v.clip != *clip) v.finished = true;
        } else {
            Voice v;
            v.id = d.id;
            if (clip) v.clip = *clip;
            v.pos = std::max(0.0, d.startSample);
            // A new voice starts at its full target gain; only later gain changes are ramped.
            v.curL = d.gainLeft;
            v.curR = d.gainRight;
            v.finished = !v.clip || v.clip->samples.empty() ||
                         (!d.loop && v.pos >= static_cast<double>(v.clip->samples.size()));
            spare_.push_back(std::move(v));
        }
        Voice& v = spare_.back();
        v.gainL = d.gainLeft;
        v.gainR = d.gainRight;
        // A NaN or infinite pitch would spoil the play position for good, so it falls back to 1.
        // Negative pitch becomes 0, which leaves the voice standing still.
        v.pitch = std::clamp(std::isfinite(d.pitch) ? d.pitch : 1.0f, 0.0f, kMaxPitch);
        v.loop = d.loop;
        v.held = d.held;
        reports[i] = VoiceReport{v.pos, v.finished};
    }
    voices_.swap(spare_);
    spare_.clear();  // releases the dropped voices' clips on this thread
}

void AudioMixer::read(const VoiceDesc* descs, size_t count, VoiceReport* reports) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t v = 0;
    for (size_t i = 0; i < count; ++i) {
        while (v < voices_.size() && voices_[v].id < descs[i].id) ++v;
        // An id the mixer does not hold is reported as finished, so the caller lets go of it.
        if (v < voices_.size() && voices_[v].id == descs[i].id)
            reports[i] = VoiceReport{voices_[v].pos, voices_[v].finished};
        else
            reports[i] = VoiceReport{0.0, true};
    }
}

// Moves a voice on by a number of clip samples; false once a one-shot voice has ended.
bool AudioMixer::step(Voice& v, double samples) {
    const double n = static_cast<double>(v.clip->samples.size());
    v.pos += samples;
    if (v.pos < n) return true;
    if (v.loop) {
        // Keeps the overshoot so that loops stay in time: position 1003 in a 1000-sample clip
        // continues at 3.
        v.pos = std::fmod(v.pos, n);
        return true;
    }
    v.pos = n;
    v.finished = true;
    return false;
}

void AudioMixer::render(float* out, int frames, int channels, int deviceRate) {
    if (frames <= 0 || deviceRate <= 0 || channels < 1) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Gain changes are spread over 1/200 second, or over the whole buffer if that is shorter. At
    // 44100 Hz and 512 frames the ramp takes 220 frames.
    const float rampFrames = static_cast<float>(std::max(1, std::min(frames, deviceRate / 200)));
    for (Voice& v : voices_) {
        if (v.held || v.finished || !v.clip || v.pitch <= 0) continue;
        const std::vector<float>& s = v.clip->samples;
        const size_t n = s.size();
        // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device moves by
        // 0.5, and the fraction is interpolated below.
        const double inc = static_cast<double>(v.pitch) * v.clip->sampleRate / deviceRate;
        const float dl = (v.gainL - v.curL) / rampFrames, dr = (v.gainR - v.curR) / rampFrames;
        for (int f = 0; f < frames; ++f) {
            if (f < rampFrames) {
                v.curL += dl;
                v.curR += dr;
            } else {
                v.curL = v.gainL;
                v.curR = v.gainR;
            }
            const size_t i = static_cast<size_t>(v.pos);
            const float frac = static_cast<float>(v.pos - static_cast<double>(i));
            const float a = s[i];
            // The sample after the last one is the first for a loop, so the seam is smooth, and
            // silence for a one-shot.
            const float b = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.0f);
            const float x = a + (b - a) * frac;
            if (channels == 1) {
                out[f] += x * 0.5f * (v.curL + v.curR);
            } else {
                out[f * channels] += x * v.curL;
                out[f * channels + 1] += x * v.curR;
            }
            if (!step(v, inc)) break;
        }
    }
    const size_t total = static_cast<size_t>(frames) * channels;
    for (size_t i = 0; i < total; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.held || v.finished || !v.clip || v.clip->samples.empty()) continue;
        // With no sound to click, the gains jump straight to their targets.
        v.curL = v.gainL;
        v.curR = v.gainR;
        step(v, seconds * v.pitch * v.clip->sampleRate);
    }
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

}  // namespace mc
