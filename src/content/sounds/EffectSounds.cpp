// Vehicle and world effect sounds: tyres, turbo, nitro, ground, impacts, explosions, the
// gravity zone and the speed camera.
#include <algorithm>
#include <cmath>
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/SoundSynth.h"

namespace mc::sounds {

namespace {
// Synthesises the vehicle and world effects from layered tones, noise and pings. Each function
// fills a SoundSynth of a set length, shapes the mix where needed, then calls normalize and toClip
// last, so the final level takes in all the layers. Sounds meant to sustain, such as skid and
// gravityHum, run kHold layers over the full duration and call makeLoop before normalize; the rest
// are one-shots with their own envelopes. Seeds are fixed numbers except in crash, where the
// caller supplies one.
const Envelope kHold{0.0f, 0.0f, 1.0f, 0.0f};
}

// A rubbery squeal: a wavering tone with a rough band of noise around it.
Clip skid() {
    SoundSynth s(1.6f, 101);
    // The two tones waver at different rates, 6.5 and 9 Hz, so they drift against each other. The
    // upper one sits 10 Hz above an exact octave, which adds roughness.
    s.tone(Wave::Sine, 0, s.duration(), 1150.0f, 1150.0f, 0.35f, kHold, 0.5f, 6.5f, 0.035f);
    s.tone(Wave::Triangle, 0, s.duration(), 2310.0f, 2310.0f, 0.12f, kHold, 0.5f, 9.0f, 0.025f);
    s.noise(0, s.duration(), 0.5f, kHold, 3500.0f, 700.0f);
    s.makeLoop(0.1f);
    s.normalize(0.6f);
    return s.toClip();
}

Clip turboWhistle() {
    SoundSynth s(1.3f, 103);
    s.tone(Wave::Sine, 0, 1.3f, 1800.0f, 5200.0f, 0.35f, Envelope{0.5f, 0, 1, 0.2f});
    // Start and end are both double those of the first tone, so this stays an octave above it
    // through the whole sweep.
    s.tone(Wave::Sine, 0, 1.3f, 3600.0f, 10400.0f, 0.06f, Envelope{0.6f, 0, 1, 0.2f});
    s.noise(0, 1.3f, 0.18f, Envelope{0.6f, 0, 1, 0.25f}, 9000.0f, 2500.0f);
    s.normalize(0.5f);
    return s.toClip();
}

// Air let out through the valve in quick flutters ("chu-tu-tu").
Clip turboBlowOff() {
    SoundSynth s(0.7f, 107);
    s.noise(0, 0.6f, 0.7f, Envelope{0.004f, 0.16f, 0.0f, 0.05f}, 9000.0f, 1500.0f);
    // Five puffs start 45 ms apart and last 30 ms, leaving 15 ms gaps. Their volume falls from
    // 0.45 to 0.18, and the last one ends at 0.33 s.
    for (int i = 0; i < 5; ++i)
        s.noise(0.12f + i * 0.045f, 0.03f, 0.45f * (1.0f - i * 0.15f),
                Envelope{0.002f, 0.01f, 0.0f, 0.005f}, 4000.0f, 800.0f);
    s.normalize(0.65f);
    return s.toClip();
}

Clip nitroStart() {
    SoundSynth s(1.0f, 109);
    s.tone(Wave::Sine, 0, 0.5f, 95.0f, 40.0f, 0.8f, Envelope{0.004f, 0.14f, 0.0f, 0.05f});
    s.noise(0, 0.9f, 0.9f, Envelope{0.01f, 0.3f, 0.0f, 0.1f}, 700.0f, 40.0f);
    s.noise(0, 1.0f, 0.35f, Envelope{0.03f, 0.35f, 0.2f, 0.3f}, 10000.0f, 2000.0f);
    // Saturation is non-linear and depends on the level it is fed, so it works on the raw mix;
    // normalising first would change the amount of grit.
    s.saturate(1.3f);
    s.normalize(0.8f);
    return s.toClip();
}

Clip nitroLoop() {
    SoundSynth s(2.2f, 113);
    s.noise(0, s.duration(), 0.6f, kHold, 3200.0f, 300.0f);
    s.noise(0, s.duration(), 0.5f, kHold, 220.0f, 30.0f);
    s.tone(Wave::Saw, 0, s.duration(), 62.0f, 62.0f, 0.05f, kHold, 0.5f, 3.0f, 0.05f);
    s.makeLoop(0.2f);
    s.normalize(0.6f);
    return s.toClip();
}

// Low rumble of loose ground with gravel crunching at random moments.
Clip offroadRolling() {
    SoundSynth s(2.2f, 127);
    s.noise(0, s.duration(), 1.0f, kHold, 320.0f, 25.0f);
    for (int i = 0; i < 90; ++i) {
        // A crunch lasts at most 0.018 s for random values from 0 to 1, so stopping 0.02 s short
        // of the end keeps even the last one whole.
        const float t = s.random() * (s.duration() - 0.02f);
        s.noise(t, 0.006f + 0.012f * s.random(), 0.15f + 0.35f * s.random(),
                Envelope{0.0005f, 0.003f, 0.0f, 0.002f}, 6000.0f, 1200.0f);
    }
    s.makeLoop(0.15f);
    s.normalize(0.6f);
    return s.toClip();
}

// A body thump, a burst of noise, metal ringing and some debris; size scales all of it.
Clip crash(float size, unsigned seed) {
    // The clamp bounds everything derived from size: the clip runs from 0.45 s to 1.35 s, and the
    // ring count below stays within its table.
    size = std::clamp(size, 0.1f, 1.0f);
    SoundSynth s(0.35f + 1.0f * size, seed);
    s.tone(Wave::Sine, 0, 0.3f, 110.0f, 38.0f, 0.9f,
           Envelope{0.001f, 0.06f + 0.08f * size, 0.0f, 0.03f});
    s.noise(0, 0.25f + 0.3f * size, 0.8f, Envelope{0.001f, 0.04f + 0.1f * size, 0.0f, 0.03f},
            6000.0f, 150.0f);
    static constexpr float kMetal[] = {523.0f, 1187.0f, 1740.0f, 2633.0f, 3511.0f};
    // Gives 2 rings at size 0.1, 3 at 0.5 and 5 at 1.0, the full length of kMetal. A higher count
    // would read past the table.
    const int rings = 2 + static_cast<int>(3 * size);
    for (int i = 0; i < rings; ++i)
        s.ping(0.002f * i, kMetal[i] * (0.95f + 0.1f * s.random()), 0.25f * size + 0.1f,
               0.08f + 0.25f * size * s.random());
    // Size 0.5 gives 7 pieces and size 0.1 just one. Each is a noise tick and a quiet ping sharing
    // one start time, so they are heard as a single hit.
    const int debris = static_cast<int>(14 * size);
    for (int i = 0; i < debris; ++i) {
        const float t = 0.05f + s.random() * 0.5f * size;
        s.noise(t, 0.01f, 0.25f * s.random(), Envelope{0.0005f, 0.004f, 0.0f, 0.002f}, 8000.0f,
                1500.0f);
        s.ping(t, 1500.0f + 2500.0f * s.random(), 0.06f, 0.02f);
    }
    s.saturate(1.4f);
    s.normalize(0.55f + 0.35f * size);
    return s.toClip();
}

Clip boxImpact() {
    SoundSynth s(0.45f, 131);
    s.noise(0, 0.12f, 0.8f, Envelope{0.001f, 0.03f, 0.0f, 0.02f}, 1600.0f, 80.0f);
    // The higher a ping, the quieter and shorter it is, which leaves the low 185 Hz knock
    // dominant.
    s.ping(0, 185.0f, 0.7f, 0.05f);
    s.ping(0.001f, 410.0f, 0.4f, 0.035f);
    s.ping(0.002f, 870.0f, 0.2f, 0.02f);
    s.normalize(0.75f);
    return s.toClip();
}

Clip explosion() {
    SoundSynth s(2.6f, 137);
    s.tone(Wave::Sine, 0, 1.4f, 70.0f, 26.0f, 1.0f, Envelope{0.003f, 0.45f, 0.0f, 0.2f});
    s.noise(0, 2.5f, 1.0f, Envelope{0.004f, 0.55f, 0.0f, 0.5f}, 900.0f, 20.0f);
    s.noise(0, 0.4f, 0.5f, Envelope{0.001f, 0.08f, 0.0f, 0.05f}, 9000.0f, 1000.0f);
    for (int i = 0; i < 60; ++i) {
        const float u = s.random();
        // Squaring u crowds the crackles towards the blast: u = 0.5 lands at 0.45 s, not 0.85 s.
        // Later ones are also quieter, through the 1 - u factor.
        const float t = 0.05f + u * u * 1.6f;
        s.noise(t, 0.008f, 0.4f * (1.0f - u), Envelope{0.0005f, 0.003f, 0.0f, 0.002f}, 7000.0f,
                1800.0f);
    }
    s.saturate(2.0f);
    // Filtering after saturate also tames the overtones that saturation adds; in the other order
    // they would stay.
    s.lowpass(3500.0f);
    s.normalize(0.9f);
    return s.toClip();
}

Clip whoosh() {
    SoundSynth s(0.9f, 139);
    s.noise(0, 0.9f, 1.0f, Envelope{0.35f, 0.0f, 1.0f, 0.5f}, 2500.0f, 250.0f);
    s.tone(Wave::Sine, 0, 0.9f, 180.0f, 420.0f, 0.12f, Envelope{0.35f, 0, 1, 0.5f});
    s.normalize(0.6f);
    return s.toClip();
}

// Two close low tones beat slowly against each other over a soft airy bed.
Clip gravityHum() {
    SoundSynth s(3.3f, 149);
    s.tone(Wave::Sine, 0, s.duration(), 55.0f, 55.0f, 0.5f, kHold, 0.5f, 0.5f, 0.01f);
    // Against the 55.0 Hz tone this beats at 0.7 Hz, about one swell every 1.4 s.
    s.tone(Wave::Sine, 0, s.duration(), 55.7f, 55.7f, 0.4f, kHold);
    s.tone(Wave::Sine, 0, s.duration(), 110.0f, 110.0f, 0.25f, kHold, 0.5f, 0.3f, 0.008f);
    s.tone(Wave::Triangle, 0, s.duration(), 220.5f, 220.5f, 0.08f, kHold, 0.5f, 0.7f, 0.01f);
    s.noise(0, s.duration(), 0.15f, kHold, 400.0f, 60.0f);
    s.makeLoop(0.3f);
    s.normalize(0.55f);
    return s.toClip();
}

Clip gravityUp() {
    SoundSynth s(0.9f, 151);
    s.tone(Wave::Sine, 0, 0.9f, 120.0f, 620.0f, 0.6f, Envelope{0.05f, 0, 1, 0.15f}, 0.5f, 8.0f,
           0.02f);
    s.tone(Wave::Triangle, 0, 0.9f, 240.0f, 1240.0f, 0.2f, Envelope{0.1f, 0, 1, 0.15f});
    s.noise(0, 0.9f, 0.1f, Envelope{0.3f, 0, 1, 0.2f}, 5000.0f, 1500.0f);
    s.normalize(0.6f);
    return s.toClip();
}

Clip gravityDown() {
    SoundSynth s(0.8f, 157);
    // The reverse of gravityUp: both layers fall, and the triangle again keeps an octave above the
    // sine.
    s.tone(Wave::Sine, 0, 0.8f, 560.0f, 80.0f, 0.6f, Envelope{0.01f, 0, 1, 0.2f}, 0.5f, 6.0f,
           0.02f);
    s.tone(Wave::Triangle, 0, 0.8f, 1120.0f, 160.0f, 0.18f, Envelope{0.01f, 0.25f, 0.0f, 0.2f});
    s.normalize(0.6f);
    return s.toClip();
}

// Shutter: a sharp click, the mirror's clack, then the flash recharging.
Clip cameraShutter() {
    SoundSynth s(0.6f, 163);
    s.noise(0.0f, 0.01f, 0.9f, Envelope{0.0003f, 0.002f, 0.0f, 0.002f}, 0.0f, 3000.0f);
    s.ping(0.0f, 3200.0f, 0.3f, 0.004f);
    s.noise(0.065f, 0.02f, 0.8f, Envelope{0.0005f, 0.005f, 0.0f, 0.004f}, 9000.0f, 1200.0f);
    s.ping(0.065f, 2500.0f, 0.35f, 0.006f);
    s.ping(0.066f, 900.0f, 0.3f, 0.01f);
    // Starts well after the second click at 0.065 s and ends at 0.57 s, inside the 0.6 s clip.
    s.tone(Wave::Sine, 0.12f, 0.45f, 2000.0f, 6500.0f, 0.07f, Envelope{0.05f, 0, 1, 0.08f});
    s.normalize(0.75f);
    return s.toClip();
}

}  // namespace mc::sounds
