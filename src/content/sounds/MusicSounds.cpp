// Music loops and stings, written as note patterns (sixteenth-note steps, one bar per line) and
// rendered with square, triangle and noise voices. Each loop is a whole number of bars, so it
// repeats seamlessly.
#include <string>
#include "content/sounds/ChiptuneSequencer.h"
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/SoundSynth.h"

namespace mc::sounds {

namespace {

constexpr int kMusicRate = 32000;

// Four sixteenths cycling through a chord: a b c b, four times (one bar).
std::string arpBar(const char* a, const char* b, const char* c) {
    std::string one = std::string(a) + " " + b + " " + c + " " + b + " ";
    return one + one + one + one;
}

// Octave-jumping eighth-note bass over one bar.
std::string bassBar(const char* low, const char* high) {
    std::string pair = std::string(low) + " - " + high + " - ";
    return pair + pair + pair + pair;
}

// Two-beat bass: the root and the fifth on each beat of a bar.
std::string pulseBassBar(const char* root, const char* fifth) {
    std::string pair = std::string(root) + " - - - " + fifth + " - - - ";
    return pair + pair;
}

struct Song {
    float bpm;
    std::string lead, bass, arp, drums;
    Instrument leadVoice, bassVoice, arpVoice;
    float drumVolume;
    int bars;
    uint32_t seed;
    float peak;
};

Clip render(const Song& song) {
    const float step = 60.0f / song.bpm / 4.0f;
    // Music is rendered at a lower rate: it is long, and square-wave tunes lose nothing by it.
    SoundSynth s(step * 16.0f * song.bars, song.seed, kMusicRate);
    ChiptuneSequencer seq(s, step);
    seq.melody(song.lead, song.leadVoice);
    seq.melody(song.bass, song.bassVoice);
    seq.melody(song.arp, song.arpVoice);
    seq.drums(song.drums, song.drumVolume);
    s.lowpass(9000.0f);
    s.normalize(song.peak);
    return s.toClip();
}

// One chord a bar, cycling through four: arpeggio notes a b c, then the bass's low and high note.
using ChordCycle = const char* [4][5];

// Fills the song's arpeggio, bass and drum tracks bar by bar over its chord cycle.
template <class DrumBar>
void accompany(Song& song, const ChordCycle& chords,
               std::string (*bassPattern)(const char*, const char*), DrumBar drumBar) {
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto& c = chords[bar % 4];
        song.arp += arpBar(c[0], c[1], c[2]);
        song.bass += bassPattern(c[3], c[4]);
        song.drums += drumBar(bar);
    }
}

const Instrument kLead{Wave::Square, 0.2f,   0.25f, Envelope{0.004f, 0.18f, 0.65f, 0.03f},
                       5.5f,         0.004f, 0.92f};
const Instrument kBass{Wave::Triangle, 0.42f, 0.5f, Envelope{0.003f, 0.1f, 0.8f, 0.02f},
                       0.0f,           0.0f,  0.85f};
const Instrument kArp{Wave::Square, 0.06f, 0.125f, Envelope{0.002f, 0.05f, 0.3f, 0.01f},
                      0.0f,         0.0f,  0.8f};

}  // namespace

// Menu music: C major, 120 bpm, eight bars (16 s): C Am F G, twice, the second time higher.
Clip menuMusic() {
    Song song{120.0f, {}, {}, {}, {}, kLead, kBass, kArp, 0.45f, 8, 301, 0.6f};
    song.lead =
        "E5 - - G5 - - C6 - B5 - G5 - E5 - - - "
        "A5 - - G5 - - E5 - C5 - D5 - E5 - - - "
        "F5 - - E5 - - C5 - A4 - C5 - F5 - E5 - "
        "D5 - - - G5 - - - B4 - C5 - D5 - . . "
        "E5 - - G5 - - C6 - D6 - C6 - G5 - - - "
        "A5 - - C6 - - B5 - A5 - G5 - E5 - - - "
        "F5 - A5 - C6 - A5 - G5 - F5 - E5 - D5 - "
        "D5 - - - B4 - - - G4 - - - . . . . ";
    const ChordCycle chords = {{"C5", "E5", "G5", "C2", "C3"},
                               {"A4", "C5", "E5", "A1", "A2"},
                               {"F4", "A4", "C5", "F1", "F2"},
                               {"G4", "B4", "D5", "G1", "G2"}};
    accompany(song, chords, bassBar, [](int) { return "k . h . s . h . k . h k s . h h "; });
    return render(song);
}

// Free-roam music: A minor, 132 bpm, eight bars: Am F C G, driving sixteenth riffs.
Clip freeroamMusic() {
    Song song{132.0f, {}, {}, {}, {}, kLead, kBass, kArp, 0.5f, 8, 303, 0.6f};
    song.lead =
        "A4 - C5 - E5 - A5 - G5 - E5 - C5 - E5 - "
        "F5 - - - E5 - C5 - A4 - C5 - F5 - - - "
        "G5 - - - E5 - G5 - C6 - B5 - G5 - E5 - "
        "D5 - - - B4 - D5 - G5 - - - F5 - D5 - "
        "E5 - A5 - - - C6 - B5 - A5 - G5 - E5 - "
        "F5 - A5 - - - C6 - A5 - F5 - C5 - A4 - "
        "G5 - C6 - E6 - D6 - C6 - G5 - E5 - G5 - "
        "B5 - - - D6 - - - B5 - - - G5 - - - ";
    const ChordCycle chords = {{"A4", "C5", "E5", "A1", "A2"},
                               {"F4", "A4", "C5", "F1", "F2"},
                               {"C5", "E5", "G5", "C2", "C3"},
                               {"G4", "B4", "D5", "G1", "G2"}};
    accompany(song, chords, bassBar, [](int bar) {
        return bar % 4 == 3 ? "k . h k s . h . k k h . s s s s "
                            : "k . h k s . h . k k h . s . h s ";
    });
    return render(song);
}

// Garage music: relaxed, 100 bpm, four bars: Dm G C Am, a triangle lead with vibrato.
Clip garageMusic() {
    Instrument lead{Wave::Triangle, 0.4f,   0.5f, Envelope{0.01f, 0.3f, 0.7f, 0.06f},
                    5.0f,           0.006f, 0.95f};
    Instrument arp{Wave::Square, 0.05f, 0.5f, Envelope{0.003f, 0.08f, 0.3f, 0.02f},
                   0.0f,         0.0f,  0.7f};
    Instrument bass{Wave::Triangle, 0.4f, 0.5f, Envelope{0.005f, 0.2f, 0.7f, 0.04f},
                    0.0f,           0.0f, 0.9f};
    Song song{100.0f, {}, {}, {}, {}, lead, bass, arp, 0.3f, 4, 305, 0.55f};
    song.lead =
        "F5 - - - A5 - - - D5 - - - E5 - F5 - "
        "G5 - - - F5 - E5 - D5 - - - B4 - - - "
        "C5 - - - E5 - - - G5 - - - A5 - G5 - "
        "E5 - - - - - - - C5 - D5 - E5 - - - ";
    const ChordCycle chords = {{"D4", "F4", "A4", "D2", "A2"},
                               {"G3", "B3", "D4", "G2", "D3"},
                               {"C4", "E4", "G4", "C2", "G2"},
                               {"A3", "C4", "E4", "A1", "E2"}};
    accompany(song, chords, pulseBassBar, [](int) { return "k . . . h . . . s . . . h . . h "; });
    return render(song);
}

// Win: a rising fanfare ending on a bright held C major chord and a cymbal.
Clip winSting() {
    SoundSynth s(2.2f, 307);
    ChiptuneSequencer seq(s, 0.1f);
    seq.melody("G4 C5 E5 G5 - E5 G5 - C6 - - - - - - - - - - -", kLead);
    seq.melody(". . . . . . . . E5 - - - - - - - - - - -",
               Instrument{Wave::Square, 0.14f, 0.5f, Envelope{0.004f, 0.4f, 0.5f, 0.2f}});
    seq.melody(". . . . . . . . G5 - - - - - - - - - - -",
               Instrument{Wave::Square, 0.1f, 0.125f, Envelope{0.004f, 0.4f, 0.5f, 0.2f}});
    seq.melody("C3 - G2 - C3 - G2 - C3 - - - - - - - - - - -", kBass);
    seq.drums("k . . . s . s s k . . . . . . . . . . .", 0.5f);
    s.noise(0.8f, 1.3f, 0.12f, Envelope{0.002f, 0.4f, 0.0f, 0.3f}, 0.0f, 5000.0f);
    s.normalize(0.7f);
    return s.toClip();
}

// Lost: four falling "wah" notes, the last one drooping.
Clip loseSting() {
    SoundSynth s(2.4f, 309);
    const float f[4] = {noteHz(-2), noteHz(-3), noteHz(-4), noteHz(-5)};  // G4 F#4 F4 E4
    for (int i = 0; i < 3; ++i)
        s.tone(Wave::Square, i * 0.38f, 0.34f, f[i], f[i] * 0.985f, 0.22f,
               Envelope{0.04f, 0.2f, 0.6f, 0.06f}, 0.35f, 5.0f, 0.01f);
    s.tone(Wave::Square, 3 * 0.38f, 1.2f, f[3], f[3] * 0.94f, 0.22f,
           Envelope{0.04f, 0.5f, 0.5f, 0.3f}, 0.35f, 5.5f, 0.02f);
    s.tone(Wave::Triangle, 0.0f, 2.3f, noteHz(-33), noteHz(-33) * 0.97f, 0.3f,
           Envelope{0.02f, 0.8f, 0.4f, 0.4f});
    s.lowpass(3500.0f);
    s.normalize(0.65f);
    return s.toClip();
}

}  // namespace mc::sounds
