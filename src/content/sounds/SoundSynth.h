// SoundSynth: a mono sample buffer with the few generators the game's sounds are built from:
// oscillators with pitch glides, filtered noise, envelopes, whole-buffer filters, loop seams and
// normalising. Deterministic: the noise comes from the synth's own seeded generator.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace mc {

class AudioClip;

enum class Wave : uint8_t { Sine, Square, Saw, Triangle };

// Amplitude over a sound's duration: linear attack to 1, exponential decay (time constant
// `decay` seconds, 0 = none) towards `sustain`, and a linear fade over the last `release` seconds.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
    float at(float t, float duration) const;
};

class SoundSynth {
public:
    static constexpr int kRate = 44100;

    explicit SoundSynth(float seconds, uint32_t seed = 1, int rate = kRate);

    int rate() const { return rate_; }
    size_t size() const { return samples_.size(); }
    float duration() const { return static_cast<float>(samples_.size()) / rate_; }
    std::vector<float>& samples() { return samples_; }

    // Adds a tone from t0 for dur seconds, gliding exponentially from f0 to f1 Hz. For Square
    // waves `shape` is the duty cycle (0.5 = square); `vibratoHz`/`vibratoDepth` (fraction of
    // the frequency) wobble the pitch.
    void tone(Wave w, float t0, float dur, float f0, float f1, float amp, const Envelope& env,
              float shape = 0.5f, float vibratoHz = 0.0f, float vibratoDepth = 0.0f);
    // Adds white noise through a one-pole low-pass (lowHz, 0 = off) and high-pass (highHz).
    void noise(float t0, float dur, float amp, const Envelope& env, float lowHz = 0.0f,
               float highHz = 0.0f);
    // Adds a decaying resonant ping (struck metal, drum bodies): a sine with exponential decay.
    void ping(float t0, float freq, float amp, float decay);

    // Whole-buffer one-pole filters.
    void lowpass(float hz);
    void highpass(float hz);
    // Scales so that the loudest sample has magnitude peak (a silent buffer stays silent).
    void normalize(float peak);
    // Soft saturation (drive > 0), for growl and grit; output stays within -1..1.
    void saturate(float drive);
    // Makes the buffer loop without a click: the last fadeSeconds are cross-faded into the
    // start and then cut off, so the length shrinks by fadeSeconds.
    void makeLoop(float fadeSeconds);

    // Random numbers of this synth: [0, 1) and white noise in [-1, 1).
    float random();
    float white() { return random() * 2.0f - 1.0f; }

    // Hands the samples over to a new clip (clamped to -1..1); the synth is empty afterwards.
    std::shared_ptr<AudioClip> toClip();

private:
    int index(float t) const;
    std::vector<float> samples_;
    int rate_;
    uint64_t state_;
};

// Frequency of a note by semitones from A4 (440 Hz).
float noteHz(int semitonesFromA4);

}  // namespace mc
