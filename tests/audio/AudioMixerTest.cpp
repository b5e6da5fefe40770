// The mixer on its own: resampling, loops and ends, held voices, clip changes and clamping.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace mc {
namespace {

// Drives an AudioMixer directly, without a device or an engine. Each test describes its voices,
// hands them over with sync, moves time on with render or advance, and syncs again to read the
// sample position and the finished flag. The clips run at 1000 samples a second, so 0.1 s is 100
// samples, and the ramp gives every sample its own value, which lets rendered output be matched to
// a position.
std::shared_ptr<AudioClip> rampClip(int n, int rate = 1000) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = rate;
    for (int i = 0; i < n; ++i) c->samples.push_back(static_cast<float>(i) / n);
    return c;
}

// The descriptor holds the address of the caller's shared_ptr, not a share of the clip, so that
// pointer must outlive every sync that uses the descriptor.
VoiceDesc voice(uint32_t id, const std::shared_ptr<AudioClip>& clip, float pitch = 1,
                bool loop = false) {
    VoiceDesc d;
    d.id = id;
    d.clip = &clip;
    d.gainLeft = d.gainRight = 1;
    d.pitch = pitch;
    d.loop = loop;
    return d;
}

// Passes a complete list of one voice, so any other voice the mixer holds is dropped by this call.
VoiceReport syncOne(AudioMixer& m, const VoiceDesc& d) {
    VoiceReport r;
    m.sync(&d, 1, &r);
    return r;
}

TEST(AudioMixer, RendersTheClipAtItsOwnRateAndStopsAtTheEnd) {
    auto clip = rampClip(100);
    AudioMixer m;
    syncOne(m, voice(1, clip));
    std::vector<float> out(2 * 150, 0.0f);
    m.render(out.data(), 150, 2, 1000);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], clip->samples[i]) << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], clip->samples[i]) << i;
    }
    for (int i = 100; i < 150; ++i) EXPECT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_TRUE(syncOne(m, voice(1, clip)).finished);
}

// Rendering and the null device's advance move a voice by the same amount at any pitch.
TEST(AudioMixer, AdvanceMatchesRenderForEachPitch) {
    // Half a second at the highest pitch uses 1000 of these 10000 samples, so no voice reaches the
    // end and the positions stay comparable.
    auto clip = rampClip(10000);
    for (float pitch : {0.5f, 1.0f, 1.5f, 2.0f}) {
        AudioMixer rendered, advanced;
        syncOne(rendered, voice(1, clip, pitch));
        syncOne(advanced, voice(1, clip, pitch));
        std::vector<float> out(2 * 2000, 0.0f);
        rendered.render(out.data(), 2000, 2, 4000);  // device rate 4x the clip's: 0.5 s
        advanced.advance(0.5);
        const double a = syncOne(rendered, voice(1, clip, pitch)).sample;
        const double b = syncOne(advanced, voice(1, clip, pitch)).sample;
        EXPECT_NEAR(a, 500.0 * pitch, 1e-6) << pitch;
        EXPECT_NEAR(b, 500.0 * pitch, 1e-6) << pitch;
    }
}

TEST(AudioMixer, LoopsWrapAndOneShotsFinish) {
    auto clip = rampClip(1000);
    struct Case {
        bool loop;
        double seconds;
        double sample;
        bool finished;
    };
    // A loop keeps the remainder, so 1.25 s is sample 1250 and wraps to 250. A one-shot stops at
    // the clip's length, so 1.5 s reports 1000 and not 1500.
    const Case cases[] = {{true, 1.25, 250, false},
                          {true, 3.5, 500, false},
                          {false, 0.75, 750, false},
                          {false, 1.5, 1000, true}};
    for (const Case& c : cases) {
        AudioMixer m;
        syncOne(m, voice(7, clip, 1, c.loop));
        m.advance(c.seconds);
        const VoiceReport r = syncOne(m, voice(7, clip, 1, c.loop));
        EXPECT_NEAR(r.sample, c.sample, 1e-6) << c.loop << " " << c.seconds;
        EXPECT_EQ(r.finished, c.finished) << c.loop << " " << c.seconds;
    }
}

TEST(AudioMixer, HeldVoicesKeepTheirPlaceAndMakeNoSound) {
    auto clip = rampClip(1000);
    AudioMixer m;
    VoiceDesc d = voice(3, clip);
    syncOne(m, d);
    m.advance(0.2);
    // Neither the advance nor the render below may move the voice from sample 200 while it is
    // held.
    d.held = true;
    syncOne(m, d);
    m.advance(0.5);
    std::vector<float> out(2 * 64, 0.0f);
    m.render(out.data(), 64, 2, 1000);
    for (float x : out) EXPECT_EQ(x, 0.0f);
    d.held = false;
    EXPECT_NEAR(syncOne(m, d).sample, 200.0, 1e-6);
}

TEST(AudioMixer, NewIdsStartAtTheirPositionAndMissingIdsAreDropped) {
    auto clip = rampClip(1000);
    AudioMixer m;
    VoiceDesc two[2] = {voice(1, clip), voice(2, clip)};
    two[1].startSample = 400;
    VoiceReport r[2];
    m.sync(two, 2, r);
    EXPECT_EQ(m.voiceCount(), 2u);
    EXPECT_NEAR(r[1].sample, 400.0, 1e-9);
    m.advance(0.1);
    // The descriptor still says startSample 400, yet the voice reports 500: the start position
    // counts only when an id is new. Leaving voice 1 out of this list removes it.
    const VoiceReport second = syncOne(m, two[1]);
    EXPECT_NEAR(second.sample, 500.0, 1e-6);
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(AudioMixer, AnotherClipOnTheSameVoiceEndsIt) {
    auto a = rampClip(1000), b = rampClip(1000);
    AudioMixer m;
    // The voice loops and no time passes, so it cannot finish by itself; only the change of clip
    // can end it.
    syncOne(m, voice(5, a, 1, true));
    EXPECT_TRUE(syncOne(m, voice(5, b, 1, true)).finished);
}

TEST(AudioMixer, OutputIsClampedWhenVoicesPileUp) {
    auto loud = std::make_shared<AudioClip>();
    loud->sampleRate = 1000;
    loud->samples.assign(100, 0.9f);
    AudioMixer m;
    VoiceDesc d[3] = {voice(1, loud), voice(2, loud), voice(3, loud)};
    VoiceReport r[3];
    m.sync(d, 3, r);
    std::vector<float> out(50, 0.0f);
    // Three voices at 0.9 add up to 2.7 in the single channel, and the 50 frames stay inside the
    // 100-sample clip, so every output value must sit at the limit.
    m.render(out.data(), 50, 1, 1000);
    for (float x : out) EXPECT_EQ(x, 1.0f);
}

}  // namespace
}  // namespace mc
