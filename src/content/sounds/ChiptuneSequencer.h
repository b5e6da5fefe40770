// ChiptuneSequencer: renders note patterns into a SoundSynth, the way the game's music loops
// and stings are written. A pattern is a string of steps separated by spaces: a note ("C4",
// "F#5", "Bb3"), "-" to hold the previous note one more step, or "." for silence. Drum patterns
// use "k" (kick), "s" (snare), "h" (hi-hat) and "." instead of notes.
#pragma once
#include <string_view>
#include "content/sounds/SoundSynth.h"

namespace mc {

struct Instrument {
    Wave wave = Wave::Square;
    float volume = 0.2f;
    float duty = 0.5f;  // square waves only
    Envelope envelope{0.005f, 0.15f, 0.6f, 0.03f};
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
    float gate = 0.9f;  // fraction of the held steps that sounds
};

class ChiptuneSequencer {
public:
    // stepSeconds: length of one step (a sixteenth note at most tempos).
    ChiptuneSequencer(SoundSynth& synth, float stepSeconds) : synth_(synth), step_(stepSeconds) {}

    // Plays a melodic pattern starting at step `startStep`; returns the number of steps read.
    int melody(std::string_view pattern, const Instrument& ins, int startStep = 0);
    int drums(std::string_view pattern, float volume, int startStep = 0);

    float stepSeconds() const { return step_; }
    // Semitones from A4 of a note name, or a large negative value for something else.
    static int parseNote(std::string_view token);
    static constexpr int kNotANote = -1000;

private:
    SoundSynth& synth_;
    float step_;
};

}  // namespace mc
