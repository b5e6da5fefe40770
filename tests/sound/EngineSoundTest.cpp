// The engine sound, heard through SDL's disk audio driver (it writes the mixed output to a file):
// audible while riding, louder with the throttle open, and scaled by the volume setting.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "store/StoreTempDir.h"

namespace mc {
namespace {

constexpr int kRate = 48000, kChannels = 2;

struct Heard {
    float idle = 0, throttle = 0;  // RMS of the output
};

float rms(const std::vector<float>& s, double from, double to) {
    const size_t a = size_t(std::max(0.0, from) * kRate) * kChannels;
    const size_t b = std::min(s.size(), size_t(std::max(0.0, to) * kRate) * kChannels);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
    return b > a ? float(std::sqrt(sum / double(b - a))) : 0.0f;
}

// A windowed run: the volume set on the pause screen's slider, three seconds at idle, then four
// with the throttle open.
Heard listen(const StoreTempDir& t, float volume) {
    std::ofstream(t.file("ride.jsonl"))
        << "{\"do\":\"scene\",\"name\":\"Freeroam\"}\n"
           "{\"do\":\"call\",\"target\":\"MenuController\",\"op\":\"VolumeChanged\",\"args\":["
        << volume
        << "]}\n"
           "{\"do\":\"wait\",\"real\":3}\n"
           "{\"do\":\"key\",\"key\":\"Up\",\"down\":true}\n"
           "{\"do\":\"wait\",\"real\":4}\n"
           "{\"do\":\"quit\"}\n";
    const std::string raw = t.file("out.raw");
    const std::string cmd = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw + " " +
                            MC_MOTOCITY_EXE + " --window 480x270 --script " + t.file("ride.jsonl") +
                            " --profile " + t.file("profile.db") + " > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    std::ifstream in(raw, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<float> s(size_t(in.tellg()) / sizeof(float));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(s.data()), std::streamsize(s.size() * sizeof(float)));
    const double seconds = double(s.size()) / (kRate * kChannels);
    // The last four seconds are the throttle; the second before them is the idle.
    return {rms(s, seconds - 5.0, seconds - 4.3), rms(s, seconds - 2.5, seconds - 0.5)};
}

TEST(EngineSound, AudibleLouderWithThrottleAndScaledByTheVolume) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display for a windowed run";
    StoreTempDir full, quiet;
    const Heard atFull = listen(full, 1.0f);
    const Heard atQuarter = listen(quiet, 0.25f);
    EXPECT_GT(atFull.idle, 0.01f) << "heard at idle";
    EXPECT_GT(atFull.throttle, atFull.idle * 1.3f) << "louder with the throttle open";
    EXPECT_NEAR(atQuarter.throttle / atFull.throttle, 0.25f, 0.08f) << "scaled by the volume";
}

}  // namespace
}  // namespace mc
