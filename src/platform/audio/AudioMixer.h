// AudioMixer: the voices being heard and the only state the device thread touches. The main
// thread hands it a sorted snapshot of wanted voices once per frame (sync); the device thread
// renders them (render), or the null device advances them by the frame time (advance).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace mc {

class AudioClip;

// One voice the main thread wants heard this frame. Voices are matched by id across frames; a
// new id starts at startSample.
struct VoiceDesc {
    uint32_t id = 0;
    const std::shared_ptr<AudioClip>* clip = nullptr;
    double startSample = 0;
    float gainLeft = 0, gainRight = 0;
    float pitch = 1;
    bool loop = false;
    bool held = false;  // paused: keeps its position, makes no sound
    int owner = -1;     // caller's bookkeeping, ignored by the mixer
    int slot = -1;
};

// Where a voice stands after the last sync: its play position and whether it has ended.
struct VoiceReport {
    double sample = 0;
    bool finished = false;
};

class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // descs must be sorted by id without duplicates; reports[i] answers descs[i]. Voices that
    // are not in descs are dropped (and their clips released here, on the calling thread).
    void sync(const VoiceDesc* descs, size_t count, VoiceReport* reports);
    // Positions and ends of the voices in descs (sorted by id) without changing anything.
    void read(const VoiceDesc* descs, size_t count, VoiceReport* reports) const;
    // Adds the voices into out (interleaved, channels 1 or 2), then clamps to -1..1.
    void render(float* out, int frames, int channels, int deviceRate);
    // Moves every audible voice on by the given seconds, as render would, without sound.
    void advance(double seconds);
    size_t voiceCount() const;

    static constexpr float kMaxPitch = 4.0f;

private:
    struct Voice {
        uint32_t id = 0;
        std::shared_ptr<AudioClip> clip;
        double pos = 0;
        float gainL = 0, gainR = 0;  // target gains
        float curL = 0, curR = 0;    // gains reached by the ramp (avoids clicks)
        float pitch = 1;
        bool loop = false;
        bool held = false;
        bool finished = false;
    };
    static bool step(Voice& v, double samples);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Voice> spare_;
};

}  // namespace mc
