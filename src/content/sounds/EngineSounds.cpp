// Engine sounds: a train of firing pulses, each a short burst of resonances (the exhaust's
// formants) plus a breath of noise, over a tonal body at the firing rate. The three timbres
// differ in firing pattern, formants and grit.
#include <cmath>
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/SoundSynth.h"

namespace mc::sounds {

namespace {

struct EngineVoice {
    float cycle;            // seconds per engine cycle
    float fire[2];          // firing offsets within a cycle (seconds); a negative entry is unused
    float formant[3];       // resonances of one pulse (Hz)
    float formantDecay[3];  // their decay times (s)
    float formantAmp[3];
    float noiseAmp, noiseLow, noiseHigh, noiseLength;
    float bodyAmp;  // saw at the firing rate
    float subAmp;   // sine at the cycle rate
    float jitter;   // timing wobble, fraction of a cycle
    float drive, lowpass, highpass;
    uint32_t seed;
};

Clip renderEngine(const EngineVoice& v) {
    const float length = 2.0f, fade = 0.08f;
    SoundSynth s(length + fade, v.seed);
    const float total = s.duration();
    for (float c = 0; c < total; c += v.cycle) {
        for (float off : v.fire) {
            if (off < 0) continue;
            const float t = c + off + (s.random() - 0.5f) * v.jitter * v.cycle;
            if (t < 0 || t >= total) continue;
            const float strength = 0.85f + 0.15f * s.random();
            for (int k = 0; k < 3; ++k)
                if (v.formantAmp[k] > 0)
                    s.ping(t, v.formant[k] * (0.98f + 0.04f * s.random()),
                           v.formantAmp[k] * strength, v.formantDecay[k]);
            if (v.noiseAmp > 0)
                s.noise(t, v.noiseLength, v.noiseAmp * strength,
                        Envelope{0.0005f, v.noiseLength * 0.3f, 0.0f, 0.002f}, v.noiseLow,
                        v.noiseHigh);
        }
    }
    const int perCycle = (v.fire[0] >= 0) + (v.fire[1] >= 0);
    const float fireHz = perCycle / v.cycle;
    if (v.bodyAmp > 0) s.tone(Wave::Saw, 0, total, fireHz, fireHz, v.bodyAmp, Envelope{0, 0, 1, 0});
    if (v.subAmp > 0)
        s.tone(Wave::Sine, 0, total, 1.0f / v.cycle, 1.0f / v.cycle, v.subAmp,
               Envelope{0, 0, 1, 0});
    s.saturate(v.drive);
    s.lowpass(v.lowpass);
    if (v.highpass > 0) s.highpass(v.highpass);
    s.makeLoop(fade);
    s.normalize(0.7f);
    return s.toClip();
}

}  // namespace

// Four cylinders at about 2,800 rpm: even firing near 95 Hz, bright and raspy.
Clip engineSport() {
    return renderEngine({.cycle = 1.0f / 47.5f,
                         .fire = {0.0f, 0.5f / 47.5f},
                         .formant = {420.0f, 1150.0f, 2300.0f},
                         .formantDecay = {0.006f, 0.003f, 0.0015f},
                         .formantAmp = {0.5f, 0.3f, 0.12f},
                         .noiseAmp = 0.25f,
                         .noiseLow = 5000.0f,
                         .noiseHigh = 600.0f,
                         .noiseLength = 0.006f,
                         .bodyAmp = 0.18f,
                         .subAmp = 0.12f,
                         .jitter = 0.02f,
                         .drive = 1.8f,
                         .lowpass = 4500.0f,
                         .highpass = 40.0f,
                         .seed = 11});
}

// A big twin near 1,500 rpm: two beats close together, then a gap ("potato").
Clip engineCruiser() {
    const float cycle = 2.0f / 25.0f;  // two revolutions
    return renderEngine({.cycle = cycle,
                         .fire = {0.0f, cycle * 315.0f / 720.0f},
                         .formant = {95.0f, 210.0f, 520.0f},
                         .formantDecay = {0.028f, 0.014f, 0.005f},
                         .formantAmp = {0.9f, 0.45f, 0.2f},
                         .noiseAmp = 0.35f,
                         .noiseLow = 1200.0f,
                         .noiseHigh = 60.0f,
                         .noiseLength = 0.03f,
                         .bodyAmp = 0.05f,
                         .subAmp = 0.2f,
                         .jitter = 0.03f,
                         .drive = 2.2f,
                         .lowpass = 1800.0f,
                         .highpass = 25.0f,
                         .seed = 23});
}

// A small two-stroke single near 4,000 rpm: one sharp pulse per turn, nasal and buzzy.
Clip engineScooter() {
    const float cycle = 1.0f / 66.0f;
    return renderEngine({.cycle = cycle,
                         .fire = {0.0f, -1.0f},
                         .formant = {900.0f, 1900.0f, 3400.0f},
                         .formantDecay = {0.004f, 0.0025f, 0.0012f},
                         .formantAmp = {0.6f, 0.35f, 0.15f},
                         .noiseAmp = 0.3f,
                         .noiseLow = 8000.0f,
                         .noiseHigh = 1500.0f,
                         .noiseLength = 0.004f,
                         .bodyAmp = 0.12f,
                         .subAmp = 0.0f,
                         .jitter = 0.015f,
                         .drive = 2.5f,
                         .lowpass = 6000.0f,
                         .highpass = 180.0f,
                         .seed = 37});
}

// The starter whirrs through a few compressions, then the engine fires and settles at idle.
Clip engineStart() {
    SoundSynth s(1.8f, 41);
    // Starter motor: a whine with a lurch at each compression.
    s.tone(Wave::Saw, 0.0f, 0.7f, 55.0f, 70.0f, 0.18f, Envelope{0.02f, 0, 1, 0.05f}, 0.5f, 7.0f,
           0.12f);
    s.noise(0.0f, 0.7f, 0.08f, Envelope{0.02f, 0, 1, 0.05f}, 3000.0f, 400.0f);
    // Catch: firing accelerates from 10 Hz to about 60 Hz, then eases back to idle near 40 Hz.
    float t = 0.6f;
    while (t < s.duration() - 0.02f) {
        const float u = (t - 0.6f) / 1.2f;
        const float hz = u < 0.35f ? 10.0f + 50.0f * (u / 0.35f)
                                   : 60.0f - 20.0f * std::fmin(1.0f, (u - 0.35f) / 0.4f);
        s.ping(t, 320.0f, 0.55f, 0.008f);
        s.ping(t, 140.0f, 0.5f, 0.015f);
        s.noise(t, 0.01f, 0.2f, Envelope{0.0005f, 0.003f, 0.0f, 0.002f}, 3000.0f, 200.0f);
        t += 1.0f / hz;
    }
    s.saturate(1.5f);
    s.lowpass(4000.0f);
    s.normalize(0.7f);
    return s.toClip();
}

}  // namespace mc::sounds
