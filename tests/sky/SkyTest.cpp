// The sky's clock and look: hour wrap-around, day and night at the boundary hours, the look at
// noon and at midnight, and the light and render settings it drives.
#include <gtest/gtest.h>
#include <cmath>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Sky.h"
#include "platform/services/SkyLook.h"

namespace mc {
namespace {

// Checks the sky in three layers: the clock's arithmetic on a bare Sky, the look computed for an
// hour by SkyLook::at, and a Sky in a scene that writes that look to the render settings and the
// sun light. Brightness is compared through this weighted sum of the colour channels, so tests can
// ask for ratios instead of exact colours. The scene tests use SkyLook::at as the reference, so
// they check the hand-over and not the colours themselves.
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(SkyClock, HoursWrapIntoOneDay) {
    struct Case {
        float in, out;
    };
    // Negative hours count back from midnight: -24.25 is a whole day and a quarter hour before it,
    // so 23.75. Values that are not finite become noon.
    const Case cases[] = {{12, 12},      {24, 0},           {25, 1},   {-1, 23},
                          {48.5f, 0.5f}, {-24.25f, 23.75f}, {NAN, 12}, {INFINITY, 12}};
    for (const Case& c : cases) EXPECT_NEAR(wrapHour(c.in), c.out, 1e-4) << c.in;
}

TEST(SkyClock, NightRunsFromNineteenToSix) {
    struct Case {
        float hour;
        bool night;
    };
    // The start hour belongs to the night and the end hour to the day: 19.0 is night, 6.0 is day.
    const Case cases[] = {{18.99f, false}, {19.0f, true}, {23.5f, true},
                          {0.0f, true},    {5.99f, true}, {6.0f, false},
                          {12.0f, false},  {24.0f, true}, {30.0f, false}};
    Sky sky;
    for (const Case& c : cases) {
        // The hour is wrapped before it is stored, so 30 is tested as 6 and 24 as 0.
        sky.hour = wrapHour(c.hour);
        EXPECT_EQ(sky.isNight(), c.night) << c.hour;
        EXPECT_EQ(sky.isDay(), !c.night) << c.hour;
    }
}

TEST(SkyClock, NightIntervalsWithinOneDayAndEmptyOnes) {
    struct Case {
        float hour, start, end;
        bool night;
    };
    // A start later than the end spans midnight, so 23 lies in 22..2. The end is excluded, and
    // equal start and end make an empty night, not a full one.
    const Case cases[] = {{2, 1, 5, true},  {5, 1, 5, false},  {0.5f, 1, 5, false},
                          {3, 4, 4, false}, {23, 22, 2, true}, {2, 22, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Sky::isNightHour(c.hour, c.start, c.end), c.night)
            << c.hour << " in " << c.start << ".." << c.end;
}

TEST(SkyClock, AdvancesByTheDayLengthAndHoldsWhenFixed) {
    struct Case {
        float from, minutes, seconds;
        bool fixed;
        float to;
    };
    // The hours added are 24 * seconds / (60 * minutes): 30 s of a one-minute day is 12, and 23 +
    // 12 wraps to 11.
    const Case cases[] = {
        {23, 1, 30, false, 11},  // a day per real minute: 30 s is 12 hours, past midnight
        {6, 24, 60, false, 7},   // a day per 24 minutes: an hour per minute
        {6, 24, 60, true, 6},    // fixed hour
        {6, 0, 60, false, 6},    // no day length: held
        {6, 24, -5, false, 6},   // time never runs backwards
    };
    for (const Case& c : cases) {
        Sky sky;
        sky.hour = c.from;
        sky.dayLengthMinutes = c.minutes;
        sky.fixedHour = c.fixed;
        sky.advance(c.seconds);
        EXPECT_NEAR(sky.hour, c.to, 1e-3) << c.from << " +" << c.seconds << "s";
    }
}

TEST(SkyLookByHour, NoonIsBrightAndMidnightIsDarkBlue) {
    const SkyLook noon = SkyLook::at(12), midnight = SkyLook::at(0);
    // Only ratios are fixed here, so the colours can be retuned as long as noon stays clearly
    // brighter.
    EXPECT_GT(luminance(noon.skyTop), 3 * luminance(midnight.skyTop));
    EXPECT_GT(luminance(noon.ambient), 2 * luminance(midnight.ambient));
    EXPECT_GT(noon.lightIntensity, 3 * midnight.lightIntensity);
    EXPECT_GT(midnight.skyTop.b, midnight.skyTop.r);          // night sky is blue, not grey
    EXPECT_GT(midnight.lightColor.b, midnight.lightColor.r);  // moonlight is cool
    EXPECT_EQ(noon.nightFactor, 0.0f);
    EXPECT_EQ(midnight.nightFactor, 1.0f);
    EXPECT_GT(noon.toSun.y, 0.8f);
    EXPECT_LT(midnight.toSun.y, -0.8f);
}

TEST(SkyLookByHour, TheSunRisesInTheEastAndTheKeyLightStaysAboveTheHorizon) {
    EXPECT_GT(SkyLook::at(7).toSun.x, 0.5f);
    EXPECT_LT(SkyLook::at(17).toSun.x, -0.5f);
    // The sun itself goes below the horizon at night, but the direction to the key light must keep
    // pointing up and stay a unit vector.
    for (float h = 0; h < 24; h += 0.25f) {
        const SkyLook l = SkyLook::at(h);
        EXPECT_GT(l.toLight.y, 0.15f) << h;
        EXPECT_NEAR(l.toLight.magnitude(), 1.0f, 1e-4) << h;
    }
}

// No jumps in the look as the clock runs, midnight included.
TEST(SkyLookByHour, ChangesSmoothlyRoundTheClock) {
    // Starting just before midnight makes the first comparison cross from 23.99 to 0, where a jump
    // would be easiest to miss.
    SkyLook prev = SkyLook::at(23.99f);
    // Each step is 36 seconds of sky time, so the limits below bound the change per step.
    for (float h = 0; h < 24; h += 0.01f) {
        const SkyLook l = SkyLook::at(h);
        EXPECT_LT(std::fabs(luminance(l.skyHorizon) - luminance(prev.skyHorizon)), 0.02f) << h;
        EXPECT_LT(std::fabs(l.lightIntensity - prev.lightIntensity), 0.02f) << h;
        EXPECT_LT((l.toLight - prev.toLight).magnitude(), 0.05f) << h;
        prev = l;
    }
}

class SkySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        // The render settings are static and would carry over from one test to the next, so they
        // are reset before and after each.
        RenderSettings::reset();
        Node* sunNode = Node::create("Sun");
        light = sunNode->addComponent<Light>();
        light->type = Light::Type::Directional;
        // The sun is registered before the Sky component is added, so the sky has a light to
        // drive.
        RenderSettings::sun = light;
        sky = Node::create("Sky")->addComponent<Sky>();
    }
    void TearDown() override {
        Engine::resetAll();
        RenderSettings::reset();
    }
    Light* light = nullptr;
    Sky* sky = nullptr;
};

TEST_F(SkySceneTest, WritesTheLookOfItsHourAndTurnsTheSun) {
    for (float h : {0.0f, 6.5f, 12.0f, 18.5f, 21.0f}) {
        sky->setHour(h);
        const SkyLook expected = SkyLook::at(h);
        EXPECT_EQ(RenderSettings::ambientLight, expected.ambient) << h;
        EXPECT_EQ(RenderSettings::fogColor, expected.fog) << h;
        EXPECT_EQ(RenderSettings::skyTop, expected.skyTop) << h;
        EXPECT_EQ(RenderSettings::skyHorizon, expected.skyHorizon) << h;
        EXPECT_EQ(light->color, expected.lightColor) << h;
        EXPECT_FLOAT_EQ(light->intensity, expected.lightIntensity) << h;
        // The light shines away from its source, so its forward vector and the direction to the
        // light must cancel out.
        EXPECT_NEAR((light->transform().forward() + expected.toLight).magnitude(), 0.0f, 1e-3) << h;
    }
}

TEST_F(SkySceneTest, TheClockRunsInGameTime) {
    sky->dayLengthMinutes = 1;  // a day a minute: 0.4 hours per second
    sky->setHour(18.9f);
    EXPECT_TRUE(sky->isDay());
    // Two frames of 0.25 s add 0.2 hours: 18.9 becomes 19.1, past the start of night at 19.
    Engine::instance().runFrame(0.25f);
    Engine::instance().runFrame(0.25f);
    EXPECT_TRUE(sky->isNight());
    EXPECT_EQ(Sky::current(), sky);
    // The settings must hold the look of the hour reached, not of the hour that was set.
    EXPECT_EQ(RenderSettings::skyTop, SkyLook::at(sky->hour).skyTop);
}

}  // namespace
}  // namespace mc
