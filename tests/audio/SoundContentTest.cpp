// The generated sounds: every registered path gives a clip that is audible, bounded and of the
// length its recipe makes; loops join without a click; generation is deterministic.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "content/sounds/SoundContent.h"
#include "content/sounds/SoundRecipes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc {
namespace {

// Loads the generated sounds by path through Resources and checks the sample data itself, with no
// mixer or device involved. The fixture clears the registry and registers the sound content afresh
// for each test, then clears it again so nothing registered here reaches other tests. Only the
// determinism test goes round the registry and calls the recipes directly.
class SoundContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::clear();
        registerSoundContent();
    }
    void TearDown() override { Resources::clear(); }
};

// Sums the squares in double, since a long clip adds up many small terms. An empty clip gives 0
// and avoids the division by zero, so it fails the loudness check.
float rms(const AudioClip& c) {
    double sum = 0;
    for (float x : c.samples) sum += static_cast<double>(x) * x;
    return c.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / c.samples.size()));
}

TEST_F(SoundContentTest, EveryPathGivesAnAudibleBoundedClip) {
    for (const std::string& path : soundClipPaths()) {
        auto clip = Resources::load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->sampleRate, 0) << path;
        EXPECT_GT(clip->length(), 0.04f) << path;
        EXPECT_GT(rms(*clip), 0.01f) << path;
        float peak = 0;
        for (float x : clip->samples) {
            // Checked sample by sample because fmax ignores a NaN argument, so the peak alone
            // would hide one.
            ASSERT_TRUE(std::isfinite(x)) << path;
            peak = std::fmax(peak, std::fabs(x));
        }
        EXPECT_LE(peak, 1.0f) << path;
        EXPECT_GT(peak, 0.3f) << path;
    }
}

TEST_F(SoundContentTest, ClipsHaveTheirLengths) {
    struct Case {
        const char* path;
        float seconds;
    };
    // Musical lengths are bars times four beats times 60 / bpm: 8 bars at 120 bpm are 32 beats of
    // 0.5 s, which is 16 s. The 132 bpm entry comes to about 14.55 s.
    const Case cases[] = {
        {"Sounds/Button", 0.07f},
        {"Sounds/BGM", 16.0f},  // 8 bars at 120 bpm
        {"Audios/FreeroamMusic", 8 * 4 * 60.0f / 132.0f},
        {"Audios/GarageMusic", 9.6f},  // 4 bars at 100 bpm
        {"Audios/EngineSport", 2.0f},  // loops lose their cross-fade tail
        {"Audios/Go", 0.7f},
        {"Audios/GravityLoopUp", 0.9f},
    };
    for (const Case& c : cases) {
        auto clip = Resources::load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_NEAR(clip->length(), c.seconds, 0.002f) << c.path;
    }
}

// At the loop point the step from the last sample to the first is no bigger than the steps
// the clip takes anyway.
TEST_F(SoundContentTest, LoopsJoinWithoutAClick) {
    for (const char* path :
         {"Audios/EngineSport", "Audios/EngineCruiser", "Audios/EngineScooter", "Audios/Skid",
          "Audios/NitroLoop", "Audios/Offroad", "Audios/GravityLoop"}) {
        auto clip = Resources::load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        // A loop plays front() straight after back(), a step the scan below does not cover. Taking
        // the clip's own largest step as the limit suits both smooth and noisy sounds without a
        // fixed threshold.
        const auto& s = clip->samples;
        float largest = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largest = std::fmax(largest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largest) << path;
    }
}

TEST_F(SoundContentTest, GenerationIsDeterministic) {
    // Each side calls the recipe anew, so two separate runs are compared sample for sample, with
    // exact equality.
    EXPECT_EQ(sounds::engineCruiser()->samples, sounds::engineCruiser()->samples);
    EXPECT_EQ(sounds::crash(0.4f, 9)->samples, sounds::crash(0.4f, 9)->samples);
}

TEST_F(SoundContentTest, TheSameFolderListsTheInstallClips) {
    EXPECT_EQ(Resources::loadAll<AudioClip>("Audios/InstallParts").size(), 3u);
}

TEST_F(SoundContentTest, LoopObjectsCarryALoopingSource) {
    for (const char* path : {"Misc/OffroadSound", "Misc/GravitySound"}) {
        auto t = Resources::load<Template>(path);
        ASSERT_NE(t, nullptr) << path;
        const AudioSource* src = t->getComponent<AudioSource>();
        ASSERT_NE(src, nullptr) << path;
        EXPECT_TRUE(src->loop) << path;
        // Both flags are needed for the object to sound by itself: one starts the source when it
        // becomes active, the other keeps it going.
        EXPECT_TRUE(src->playOnAwake) << path;
        ASSERT_NE(src->clip, nullptr) << path;
    }
}

}  // namespace
}  // namespace mc
