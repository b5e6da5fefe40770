// SoundSynth: oscillators, noise, envelopes and buffer tools for the generated sounds.
#include "content/sounds/SoundSynth.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/audio/AudioClip.h"

namespace mc {

namespace {
// Generates sound by adding tones and noise into one float buffer, then reshaping that whole
// buffer. The tone and noise generators mix on top of what is already there, each sample scaled by
// an EnvelopeWalker that steps along with the loop. Filters, saturation, normalising and loop
// making rewrite everything mixed so far, so their order matters and later additions miss them.
// The random state is shared by all noise calls, so reordering those changes the result. toClip
// comes last because it empties the buffer.
constexpr float kTwoPi = 6.28318530718f;

// Sine of a phase in cycles through a table (generation speed matters more than the last
// bit of precision here).
constexpr int kSineSize = 4096;
// Built once on first use; the vector is const, so the pointer stays valid. The extra last entry
// lets sine01 read t[i + 1] when i is 4095.
const float* sineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kSineSize + 1);
        for (int i = 0; i <= kSineSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
        return t;
    }();
    return table.data();
}

// Blends the two nearest table entries: phase 0.25 gives x = 1024, the peak. A phase of 1 would
// read past the table, so callers must wrap first.
float sine01(float phase) {  // phase in [0, 1)
    const float x = phase * kSineSize;
    const int i = static_cast<int>(x);
    const float* t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * (x - static_cast<float>(i));
}

// Smoothing coefficient of a one-pole filter with the given corner frequency.
float onePole(float hz, int rate) {
    // For example, 9000 Hz at a rate of 32000 gives about 0.83, so the filter state covers 83% of
    // the remaining distance on each sample.
    return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
}

float waveAt(Wave w, float phase, float shape) {  // phase in [0, 1)
    switch (w) {
        case Wave::Sine:
            return sine01(phase);
        case Wave::Square:
            // The duty cycle is the share of the period spent high: 0.25 is high for the first
            // quarter only.
            return phase < shape ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            // Rises from -1 to 1 over the first half and falls back over the second, so phase 0.25
            // gives 0.
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

// Walks an envelope sample by sample with multiplications only (the same curve as
// Envelope::at, without an exp per sample); segment edges are sample counts.
class EnvelopeWalker {
public:
    // Without a release, the start is set to 1 << 30, far beyond usual sample counts, so the fade
    // never begins. Without a decay, the sustain is forced to 1 to hold the level at full.
    EnvelopeWalker(const Envelope& e, float duration, int rate)
        : attackEnd_(e.attack > 0 ? static_cast<int>(e.attack * rate) : 0),
          releaseStart_(e.release > 0 ? static_cast<int>((duration - e.release) * rate) : 1 << 30),
          total_(static_cast<int>(duration * rate)),
          attackStep_(attackEnd_ > 0 ? 1.0f / attackEnd_ : 0.0f),
          releaseStep_(e.release > 0 ? 1.0f / (e.release * rate) : 0.0f),
          sustain_(e.decay > 0 ? e.sustain : 1.0f),
          decayStep_(e.decay > 0 ? std::exp(-1.0f / (e.decay * rate)) : 1.0f) {}
    // Call exactly once per output sample, since the position and decay advance on each call.
    float next() {
        float a;
        if (i_ < attackEnd_) {
            a = static_cast<float>(i_) * attackStep_;
        } else {
            // g_ shrinks from 1 towards 0, taking the level from 1 to sustain_. It is left alone
            // during the attack, so the decay starts from the peak.
            a = sustain_ + (1.0f - sustain_) * g_;
            g_ *= decayStep_;
        }
        // Multiplying lets the fade overlap an unfinished attack or decay, and the max stops the
        // gain going negative past the end.
        if (i_ >= releaseStart_) a *= std::max(0, total_ - i_) * releaseStep_;
        ++i_;
        return a;
    }

private:
    // Members initialise in declaration order, so attackEnd_ must stay ahead of attackStep_, which
    // is computed from it.
    int attackEnd_, releaseStart_, total_;
    float attackStep_, releaseStep_, sustain_, decayStep_;
    int i_ = 0;
    float g_ = 1;
};

}  // namespace

// Twelve semitones double the frequency; -2 gives about 392 Hz. The float divisor matters, as
// integer division would drop the fraction.
float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

float Envelope::at(float t, float duration) const {
    if (t < 0 || t > duration) return 0.0f;
    float a = 1.0f;
    if (attack > 0 && t < attack) {
        a = t / attack;
    } else if (decay > 0) {
        // One decay time after the attack, a sustain of 0.65 gives 0.65 + 0.35 * 0.368, about
        // 0.78.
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
    // A zero state would stay zero through every shift and xor, making the generator return 0
    // forever.
    if (state_ == 0) state_ = 1;
}

int SoundSynth::index(float t) const {
    // Times outside the buffer are clamped to its ends, so sounds that run over are cut off.
    return static_cast<int>(std::clamp(t, 0.0f, duration()) * rate_);
}

float SoundSynth::random() {
    // xorshift64*: fast and fully reproducible across platforms.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Keeps the top 24 bits and divides by 2^24. A float holds 24 bits exactly, so the result
    // cannot round up to 1.
    return static_cast<float>((state_ * 0x2545F4914F6CDD1Dull) >> 40) / 16777216.0f;
}

namespace {
// The inner loop of tone() for one waveform (a template so the wave choice is not made per sample).
template <Wave W>
void toneLoop(float* out, int count, int rate, double f0, double glide, float amp,
              EnvelopeWalker& e, float shape, float vibratoHz, float vibratoDepth) {
    const float dt = 1.0f / static_cast<float>(rate);
    const float vibInc = vibratoHz * dt;
    float phase = 0, vibPhase = 0;
    // Kept in double because the glide ratio is very close to 1 and is multiplied in once per
    // sample, which would build up rounding error in a float.
    double f = f0;
    for (int i = 0; i < count; ++i) {
        float inc = static_cast<float>(f) * dt;
        if (vibratoHz > 0) {
            inc *= 1.0f + vibratoDepth * sine01(vibPhase);
            vibPhase += vibInc;
            if (vibPhase >= 1.0f) vibPhase -= 1.0f;
        }
        out[i] += amp * e.next() * waveAt(W, phase, shape);
        phase += inc;
        // One subtraction is enough only while the step is below a full cycle, so the frequency
        // must stay under the sample rate.
        if (phase >= 1.0f) phase -= 1.0f;
        f *= glide;
    }
}
}  // namespace

void SoundSynth::tone(Wave w, float t0, float dur, float f0, float f1, float amp,
                      const Envelope& env, float shape, float vibratoHz, float vibratoDepth) {
    const int begin = index(t0), end = index(t0 + dur);
    // Both frequencies must be positive because the glide takes the logarithm of their ratio;
    // otherwise nothing is added.
    if (dur <= 0 || f0 <= 0 || f1 <= 0 || end <= begin) return;
    // Exponential glide as a constant ratio per sample.
    const double glide =
        std::exp(std::log(static_cast<double>(f1) / f0) / (static_cast<double>(dur) * rate_));
    // Uses the full dur, not the clipped sample count, so a tone running past the buffer's end is
    // cut short rather than squeezed to fit.
    EnvelopeWalker e(env, dur, rate_);
    float* out = samples_.data() + begin;
    const int n = end - begin;
    switch (w) {
        case Wave::Sine:
            toneLoop<Wave::Sine>(out, n, rate_, f0, glide, amp, e, shape, vibratoHz, vibratoDepth);
            break;
        case Wave::Square:
            toneLoop<Wave::Square>(out, n, rate_, f0, glide, amp, e, shape, vibratoHz,
                                   vibratoDepth);
            break;
        case Wave::Saw:
            toneLoop<Wave::Saw>(out, n, rate_, f0, glide, amp, e, shape, vibratoHz, vibratoDepth);
            break;
        case Wave::Triangle:
            toneLoop<Wave::Triangle>(out, n, rate_, f0, glide, amp, e, shape, vibratoHz,
                                     vibratoDepth);
            break;
    }
}

void SoundSynth::noise(float t0, float dur, float amp, const Envelope& env, float lowHz,
                       float highHz) {
    const int begin = index(t0), end = index(t0 + dur);
    // When a filter is off, a low-pass coefficient of 1 passes the noise unchanged, and a
    // high-pass coefficient of 0 keeps hpState at zero.
    const float lo = lowHz > 0 ? onePole(lowHz, rate_) : 1.0f;
    const float hi = highHz > 0 ? onePole(highHz, rate_) : 0.0f;
    float lpState = 0, hpState = 0;
    EnvelopeWalker e(env, dur, rate_);
    for (int i = begin; i < end; ++i) {
        lpState += lo * (white() - lpState);
        // hpState follows the slow part of the signal; subtracting it below leaves the high part.
        hpState += hi * (lpState - hpState);
        samples_[i] += amp * e.next() * (lpState - hpState);
    }
}

void SoundSynth::ping(float t0, float freq, float amp, float decay) {
    // After seven decay times the level is about 0.001, so little is lost by stopping. A start
    // beyond the buffer makes dur negative, and tone adds nothing.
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
        // Removes the low-passed signal, which leaves what lies above the corner.
        x -= s;
    }
}

void SoundSynth::normalize(float peak) {
    float m = 0;
    for (float x : samples_) m = std::max(m, std::fabs(x));
    // Avoids dividing by a peak of almost zero.
    if (m < 1e-9f) return;
    const float g = peak / m;
    for (float& x : samples_) x *= g;
}

void SoundSynth::saturate(float drive) {
    if (drive <= 0) return;
    // Scales so that an input of 1 still gives 1. With drive 2, an input of 0.5 becomes about
    // 0.79, so quiet parts gain most.
    const float norm = 1.0f / std::tanh(drive);
    for (float& x : samples_) x = std::tanh(x * drive) * norm;
    // Inputs louder than 1 can land slightly above 1 after the scaling.
    for (float& x : samples_) x = std::clamp(x, -1.0f, 1.0f);
}

void SoundSynth::makeLoop(float fadeSeconds) {
    // Limiting the fade to half the buffer keeps the head and tail from overlapping.
    const size_t fade = std::min(static_cast<size_t>(fadeSeconds * rate_), samples_.size() / 2);
    if (fade == 0) return;
    const size_t len = samples_.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        // Equal-power cross-fade keeps the loudness of uncorrelated noise steady.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        const float in = std::sin(t * kTwoPi * 0.25f), out = std::cos(t * kTwoPi * 0.25f);
        // With 1000 samples and a fade of 100, samples 900 to 999 blend into 0 to 99. The loop
        // then runs from 899 into a start that is almost purely the old 900, so the waveform
        // continues.
        samples_[i] = samples_[i] * in + samples_[len + i] * out;
    }
    samples_.resize(len);
}

std::shared_ptr<AudioClip> SoundSynth::toClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate_;
    clip->samples = std::move(samples_);
    // A moved-from vector has unspecified contents, so this makes it definitely empty.
    samples_.clear();
    // The finite check comes first because clamp would let a NaN through.
    for (float& x : clip->samples) x = std::clamp(std::isfinite(x) ? x : 0.0f, -1.0f, 1.0f);
    return clip;
}

}  // namespace mc
