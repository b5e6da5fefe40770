// ChiptuneSequencer: note-name parsing and pattern playback into a SoundSynth.
#include "content/sounds/ChiptuneSequencer.h"

namespace mc {

namespace {
// Splits on spaces; "|" bar lines are ignored so patterns can be laid out in bars.
template <class F>
void forEachStep(std::string_view pattern, F&& fn) {
    size_t i = 0;
    while (i < pattern.size()) {
        while (i < pattern.size() && (pattern[i] == ' ' || pattern[i] == '\n' || pattern[i] == '|'))
            ++i;
        size_t j = i;
        while (j < pattern.size() && pattern[j] != ' ' && pattern[j] != '\n' && pattern[j] != '|')
            ++j;
        // Runs of separators give no empty tokens, so "C4 | E4" is two steps; this test covers
        // separators at the very end.
        if (j > i) fn(pattern.substr(i, j - i));
        i = j;
    }
}
}  // namespace

int ChiptuneSequencer::parseNote(std::string_view t) {
    if (t.size() < 2) return kNotANote;
    // Octave numbers change at C, so C to G lie below the A of the same octave. "C5" gives -9 + 12
    // = 3 and "Bb3" gives 2 - 1 - 12 = -11.
    static constexpr int kFromA[7] = {0, 2, -9, -7, -5, -4, -2};  // A B C D E F G
    const char letter = t[0];
    if (letter < 'A' || letter > 'G') return kNotANote;
    int semis = kFromA[letter - 'A'];
    size_t i = 1;
    if (t[i] == '#') {
        ++semis;
        ++i;
    } else if (t[i] == 'b') {
        --semis;
        ++i;
    }
    // Exactly one octave digit must remain. The length test comes first, so "C#" is rejected
    // before t[i] could read past its end.
    if (i + 1 != t.size() || t[i] < '0' || t[i] > '8') return kNotANote;
    return semis + (t[i] - '4') * 12;
}

int ChiptuneSequencer::melody(std::string_view pattern, const Instrument& ins, int startStep) {
    int step = startStep, noteStart = -1, noteLen = 0, note = kNotANote;
    // A note sounds only once its length is known, at the next token other than "-" or at the end.
    // Four steps of 0.08 s with gate 0.9 last 0.288 s.
    auto flush = [&] {
        if (note != kNotANote && noteLen > 0) {
            const float f = noteHz(note);
            const float dur = noteLen * step_ * ins.gate;
            synth_.tone(ins.wave, noteStart * step_, dur, f, f, ins.volume, ins.envelope, ins.duty,
                        ins.vibratoHz, ins.vibratoDepth);
        }
        note = kNotANote;
        noteLen = 0;
    };
    forEachStep(pattern, [&](std::string_view tok) {
        if (tok == "-") {
            // A hold with no note before it stays silent but still uses up its step.
            if (note != kNotANote) ++noteLen;
        } else {
            flush();
            const int n = parseNote(tok);
            if (n != kNotANote) {
                note = n;
                noteStart = step;
                noteLen = 1;
            }
        }
        ++step;
    });
    // Without this, a note held to the end of the pattern would never sound.
    flush();
    return step - startStep;
}

int ChiptuneSequencer::drums(std::string_view pattern, float volume, int startStep) {
    int step = startStep;
    forEachStep(pattern, [&](std::string_view tok) {
        const float t = step * step_;
        // Letters in one token sound together, so "kh" is kick and hi-hat on the same step; other
        // characters, "." among them, add nothing.
        for (char c : tok) {
            if (c == 'k') {
                synth_.tone(Wave::Sine, t, 0.16f, 150.0f, 45.0f, volume,
                            Envelope{0.001f, 0.05f, 0.0f, 0.02f});
            } else if (c == 's') {
                synth_.noise(t, 0.14f, volume * 0.55f, Envelope{0.001f, 0.04f, 0.0f, 0.02f},
                             7000.0f, 900.0f);
                synth_.tone(Wave::Triangle, t, 0.06f, 220.0f, 160.0f, volume * 0.35f,
                            Envelope{0.001f, 0.02f, 0.0f, 0.01f});
            } else if (c == 'h') {
                synth_.noise(t, 0.04f, volume * 0.25f, Envelope{0.0005f, 0.012f, 0.0f, 0.005f},
                             0.0f, 6000.0f);
            }
        }
        ++step;
    });
    return step - startStep;
}

}  // namespace mc
