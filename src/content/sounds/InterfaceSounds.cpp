// Reward chimes, countdown beeps and the interface's clicks, garage tools and purchase fanfare.
#include <algorithm>
#include "content/sounds/ChiptuneSequencer.h"
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/SoundSynth.h"

namespace mc::sounds {

namespace {
// A quick sequence of bell-like notes (sine with an octave partial).
void bells(SoundSynth& s, std::initializer_list<int> notes, float start, float spacing, float amp,
           float decay) {
    // Notes are semitones from A4, as parseNote returns them. The caller's clip has to be long
    // enough for the last bell, which starts at start plus spacing times one less than the note
    // count, and for its decay.
    float t = start;
    for (int n : notes) {
        const float f = noteHz(n);
        s.ping(t, f, amp, decay);
        s.ping(t, f * 2.0f, amp * 0.3f, decay * 0.5f);
        // The third partial is slightly off a whole multiple, which gives a metallic edge. Higher
        // partials are quieter and fade sooner, so each bell mellows as it rings.
        s.ping(t, f * 3.01f, amp * 0.1f, decay * 0.3f);
        t += spacing;
    }
}
}  // namespace

// Coin: two bright square notes, B5 then E6, over a short metallic ping.
Clip cashChime() {
    SoundSynth s(0.55f, 201);
    // Counting from A4, B5 is 2 + 12 = 14 and E6 is -5 + 24 = 19. This note ends at 0.07 s, just
    // as the second begins, and the ping at 31 lies an octave above that one.
    s.tone(Wave::Square, 0.0f, 0.07f, noteHz(14), noteHz(14), 0.25f, Envelope{0.002f, 0, 1, 0.01f},
           0.25f);
    s.tone(Wave::Square, 0.07f, 0.45f, noteHz(19), noteHz(19), 0.25f,
           Envelope{0.002f, 0.12f, 0.0f, 0.05f}, 0.25f);
    s.ping(0.07f, noteHz(31), 0.12f, 0.08f);
    s.normalize(0.7f);
    return s.toClip();
}

// Diamond: a sparkling upward arpeggio of E major bells.
Clip diamondChime() {
    SoundSynth s(1.1f, 203);
    bells(s, {19, 23, 26, 31, 35}, 0.0f, 0.055f, 0.35f, 0.22f);
    // The five bells start 0.055 s apart, the last at 0.22 s, so this quiet tone enters just after
    // them. Its fast 11 Hz vibrato makes the tail shimmer.
    s.tone(Wave::Sine, 0.25f, 0.8f, noteHz(38), noteHz(38), 0.06f,
           Envelope{0.01f, 0.2f, 0.0f, 0.2f}, 0.5f, 11.0f, 0.01f);
    s.normalize(0.7f);
    return s.toClip();
}

Clip checkpoint() {
    SoundSynth s(0.5f, 205);
    // G5 then C6, a fourth up. The second starts at 0.1 s, 0.02 s before the first ends, so there
    // is no gap between them.
    s.tone(Wave::Triangle, 0.0f, 0.12f, noteHz(10), noteHz(10), 0.5f,
           Envelope{0.003f, 0, 1, 0.02f});
    s.tone(Wave::Triangle, 0.1f, 0.35f, noteHz(15), noteHz(15), 0.5f,
           Envelope{0.003f, 0.12f, 0.0f, 0.05f});
    s.normalize(0.7f);
    return s.toClip();
}

// League promotion: a rising arpeggio that lands on a held chord.
Clip levelUp() {
    SoundSynth s(1.5f, 207);
    // Each pattern below has 16 steps, 1.28 s at this rate, which leaves room in the 1.5 s clip.
    // The three opening rests in the lower voices make them enter with the lead's C6, forming a C
    // major chord.
    ChiptuneSequencer seq(s, 0.08f);
    const Instrument lead{Wave::Square, 0.22f, 0.25f, Envelope{0.003f, 0.2f, 0.6f, 0.05f}};
    seq.melody("C5 E5 G5 C6 - - - - - - - - - - - -", lead);
    seq.melody(". . . E5 - - - - - - - - - - - -",
               Instrument{Wave::Square, 0.14f, 0.5f, Envelope{0.003f, 0.3f, 0.5f, 0.1f}});
    seq.melody(". . . G4 - - - - - - - - - - - -",
               Instrument{Wave::Triangle, 0.3f, 0.5f, Envelope{0.003f, 0.3f, 0.6f, 0.1f}});
    s.normalize(0.7f);
    return s.toClip();
}

Clip countdownBeep() {
    SoundSynth s(0.3f, 209);
    s.tone(Wave::Square, 0, 0.25f, 880.0f, 880.0f, 0.3f, Envelope{0.003f, 0.0f, 1.0f, 0.04f});
    s.lowpass(6000.0f);
    s.normalize(0.65f);
    return s.toClip();
}

Clip countdownGo() {
    SoundSynth s(0.7f, 211);
    // An octave above countdownBeep's 880 Hz and more than twice as long, so the start stands out
    // from the count; the second tone repeats the beep's pitch underneath.
    s.tone(Wave::Square, 0, 0.6f, 1760.0f, 1760.0f, 0.25f, Envelope{0.003f, 0.35f, 0.5f, 0.12f});
    s.tone(Wave::Square, 0, 0.6f, 880.0f, 880.0f, 0.2f, Envelope{0.003f, 0.35f, 0.5f, 0.12f},
           0.25f);
    s.lowpass(7000.0f);
    s.normalize(0.7f);
    return s.toClip();
}

Clip buttonClick() {
    SoundSynth s(0.07f, 213);
    // The 3 ms noise burst is the tick of contact; the falling tone after it gives the click its
    // body.
    s.noise(0, 0.003f, 0.6f, Envelope{0.0002f, 0.001f, 0.0f, 0.001f}, 0.0f, 2000.0f);
    s.tone(Wave::Sine, 0, 0.06f, 1500.0f, 1050.0f, 0.6f, Envelope{0.001f, 0.015f, 0.0f, 0.01f});
    s.normalize(0.6f);
    return s.toClip();
}

Clip selectorClick() {
    SoundSynth s(0.05f, 215);
    s.tone(Wave::Triangle, 0, 0.045f, 2400.0f, 2200.0f, 0.5f,
           Envelope{0.0005f, 0.008f, 0.0f, 0.005f});
    s.noise(0, 0.004f, 0.3f, Envelope{0.0002f, 0.001f, 0.0f, 0.001f}, 0.0f, 3000.0f);
    s.normalize(0.55f);
    return s.toClip();
}

Clip upgradeClick() {
    SoundSynth s(0.25f, 217);
    // 660 Hz to 990 Hz is a ratio of 1.5, a rising fifth, and the second note starts exactly as
    // the first ends.
    s.tone(Wave::Square, 0.0f, 0.08f, 660.0f, 660.0f, 0.3f, Envelope{0.002f, 0.03f, 0.3f, 0.01f},
           0.25f);
    s.tone(Wave::Square, 0.08f, 0.15f, 990.0f, 990.0f, 0.3f, Envelope{0.002f, 0.05f, 0.0f, 0.03f},
           0.25f);
    s.normalize(0.6f);
    return s.toClip();
}

// Spray can: the rattle of the ball, then a steady hiss.
Clip paintSpray() {
    SoundSynth s(1.0f, 219);
    // The rattles start at 0, 0.03, 0.06 and 0.09 s, ahead of the hiss at 0.12 s. Random pitches
    // keep them from sounding like one repeated tick.
    for (int i = 0; i < 4; ++i) s.ping(0.03f * i, 2800.0f + 300.0f * s.random(), 0.2f, 0.006f);
    s.noise(0.12f, 0.85f, 0.8f, Envelope{0.03f, 0, 1, 0.2f}, 11000.0f, 2500.0f);
    s.normalize(0.55f);
    return s.toClip();
}

Clip installPart(int variant) {
    // Out-of-range variants are clamped, so -1 plays the ratchet and 7 the bolt-on part. Seeds run
    // from 221 to 223, one per variant.
    SoundSynth s(0.8f, 221 + static_cast<uint32_t>(std::clamp(variant, 0, 2)));
    switch (std::clamp(variant, 0, 2)) {
        case 0:  // ratchet: a run of pawl clicks, then the bolt seats
            // The clicks are 30 ms apart and the last starts at 0.18 s, so a short pause comes
            // before the bolt seats at 0.26 s.
            for (int i = 0; i < 7; ++i) {
                const float t = 0.03f * i;
                s.noise(t, 0.008f, 0.5f, Envelope{0.0003f, 0.002f, 0.0f, 0.002f}, 9000.0f, 2000.0f);
                s.ping(t, 3100.0f + 120.0f * s.random(), 0.2f, 0.005f);
            }
            s.ping(0.26f, 160.0f, 0.6f, 0.05f);
            s.ping(0.26f, 720.0f, 0.25f, 0.03f);
            break;
        case 1:  // impact wrench: a pneumatic buzz and a hiss of air
            s.tone(Wave::Square, 0.0f, 0.45f, 85.0f, 95.0f, 0.35f, Envelope{0.005f, 0, 1, 0.03f},
                   0.3f, 22.0f, 0.15f);
            s.noise(0.0f, 0.55f, 0.25f, Envelope{0.005f, 0.2f, 0.3f, 0.1f}, 9000.0f, 3000.0f);
            // Filters what has been mixed into s so far, so it has to come after both layers of
            // this case.
            s.lowpass(5000.0f);
            break;
        default:  // bolt-on part: a clunk with a short metallic ring
            s.noise(0.0f, 0.08f, 0.6f, Envelope{0.0005f, 0.02f, 0.0f, 0.01f}, 2500.0f, 100.0f);
            s.ping(0.0f, 140.0f, 0.7f, 0.06f);
            s.ping(0.0f, 1320.0f, 0.2f, 0.12f);
            s.ping(0.0f, 2070.0f, 0.12f, 0.09f);
            break;
    }
    s.normalize(0.65f);
    return s.toClip();
}

// New bike: a bright fanfare with a sparkle on top.
Clip carPurchased() {
    SoundSynth s(2.0f, 225);
    // The lead and bass patterns have 21 steps, 1.89 s of the 2 s clip. Lead, harmony and bass all
    // strike on step 10, at 0.9 s, so a step added to one before that point must be added to the
    // others.
    ChiptuneSequencer seq(s, 0.09f);
    const Instrument lead{Wave::Square, 0.2f, 0.25f, Envelope{0.004f, 0.25f, 0.6f, 0.08f}};
    const Instrument harm{Wave::Square, 0.12f, 0.5f, Envelope{0.004f, 0.3f, 0.5f, 0.1f}};
    const Instrument bass{Wave::Triangle, 0.35f, 0.5f, Envelope{0.004f, 0.3f, 0.7f, 0.1f}};
    seq.melody("G4 C5 E5 G5 - E5 G5 - - - C6 - - - - - - - - - -", lead);
    seq.melody(". . . . . . . . . . E5 - - - - - - - - - -", harm);
    seq.melody("C3 - - - - - - - - - C3 - - - - - - - - - -", bass);
    // The sparkle starts 0.05 s after the final chord. Its time is in seconds, not steps, so it
    // has to be moved by hand if the step length changes.
    bells(s, {31, 35, 38, 43}, 0.95f, 0.06f, 0.12f, 0.2f);
    s.normalize(0.75f);
    return s.toClip();
}

}  // namespace mc::sounds
