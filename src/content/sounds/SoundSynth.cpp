// SoundSynth: oscillators, noise, envelopes and buffer tools for the generated sounds.
#include "content/sounds/SoundSynth.h"
#include <algorithm>
#include <cmath>
#include "platform/audio/AudioClip.h"

namespace mc {

namespace {
constexpr float kTwoPi = 6.28318530718f;

float waveAt(Wave w, float phase, float shape) {  // phase in [0, 1)
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < shape ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
        case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

// One-pole coefficient for a cut-off frequency.
float onePole(float hz, int rate) {
    return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
}
}  // namespace

float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

float Envelope::at(float t, float duration) const {
    if (t < 0 || t > duration) return 0.0f;
    float a = 1.0f;
    if (attack > 0 && t < attack) {
        a = t / attack;
    } else if (decay > 0) {
        a = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    }
    const float left = duration - t;
    if (release > 0 && left < release) a *= left / release;
    return a;
}

SoundSynth::SoundSynth(float seconds, uint32_t seed, int rate)
    : samples_(static_cast<size_t>(std::max(0.0f, seconds) * rate), 0.0f),
      rate_(rate),
      state_(0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(seed) * 0xBF58476D1CE4E5B9ull)) {
    if (state_ == 0) state_ = 1;
}

int SoundSynth::index(float t) const {
    return static_cast<int>(std::clamp(t, 0.0f, duration()) * rate_);
}

float SoundSynth::random() {
    // xorshift64*: fast and fully reproducible across platforms.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<float>((state_ * 0x2545F4914F6CDD1Dull) >> 40) / 16777216.0f;
}

void SoundSynth::tone(Wave w, float t0, float dur, float f0, float f1, float amp, const Envelope& env,
                      float shape, float vibratoHz, float vibratoDepth) {
    const int begin = index(t0), end = index(t0 + dur);
    if (dur <= 0 || f0 <= 0 || f1 <= 0) return;
    const float ratio = std::log(f1 / f0);
    double phase = 0;
    const float dt = 1.0f / rate_;
    for (int i = begin; i < end; ++i) {
        const float t = (i - begin) * dt;
        float f = f0 * std::exp(ratio * t / dur);
        if (vibratoHz > 0) f *= 1.0f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        samples_[i] += amp * env.at(t, dur) * waveAt(w, static_cast<float>(phase), shape);
        phase += f * dt;
        phase -= std::floor(phase);
    }
}

void SoundSynth::noise(float t0, float dur, float amp, const Envelope& env, float lowHz, float highHz) {
    const int begin = index(t0), end = index(t0 + dur);
    const float lo = lowHz > 0 ? onePole(lowHz, rate_) : 1.0f;
    const float hi = highHz > 0 ? onePole(highHz, rate_) : 0.0f;
    float lpState = 0, hpState = 0;
    const float dt = 1.0f / rate_;
    for (int i = begin; i < end; ++i) {
        lpState += lo * (white() - lpState);
        hpState += hi * (lpState - hpState);
        samples_[i] += amp * env.at((i - begin) * dt, dur) * (lpState - hpState);
    }
}

void SoundSynth::ping(float t0, float freq, float amp, float decay) {
    const float dur = std::min(decay * 7.0f, duration() - t0);
    tone(Wave::Sine, t0, dur, freq, freq, amp, Envelope{0.001f, decay, 0.0f, 0.005f});
}

void SoundSynth::lowpass(float hz) {
    const float k = onePole(hz, rate_);
    float s = 0;
    for (float& x : samples_) x = s += k * (x - s);
}

void SoundSynth::highpass(float hz) {
    const float k = onePole(hz, rate_);
    float s = 0;
    for (float& x : samples_) {
        s += k * (x - s);
        x -= s;
    }
}

void SoundSynth::normalize(float peak) {
    float m = 0;
    for (float x : samples_) m = std::max(m, std::fabs(x));
    if (m < 1e-9f) return;
    const float g = peak / m;
    for (float& x : samples_) x *= g;
}

void SoundSynth::saturate(float drive) {
    if (drive <= 0) return;
    const float norm = 1.0f / std::tanh(drive);
    for (float& x : samples_) x = std::tanh(x * drive) * norm;
    for (float& x : samples_) x = std::clamp(x, -1.0f, 1.0f);
}

void SoundSynth::makeLoop(float fadeSeconds) {
    const size_t fade = std::min(static_cast<size_t>(fadeSeconds * rate_), samples_.size() / 2);
    if (fade == 0) return;
    const size_t len = samples_.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        // Equal-power cross-fade keeps the loudness of uncorrelated noise steady.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        const float in = std::sin(t * kTwoPi * 0.25f), out = std::cos(t * kTwoPi * 0.25f);
        samples_[i] = samples_[i] * in + samples_[len + i] * out;
    }
    samples_.resize(len);
}

std::shared_ptr<AudioClip> SoundSynth::toClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate_;
    clip->samples = std::move(samples_);
    samples_.clear();
    for (float& x : clip->samples) x = std::clamp(std::isfinite(x) ? x : 0.0f, -1.0f, 1.0f);
    return clip;
}

}  // namespace mc
