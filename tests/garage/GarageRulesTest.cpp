// Garage rules: upgrade prices, rim size levels and tyre sizes, map card sizes, the colour
// editor's HSB model and painting, and the look-around orbit's pitch clamp and drag factors.
#include <gtest/gtest.h>
#include <memory>
#include "garage/CameraRotateAroundObject.h"
#include "garage/GarageMapStrip.h"
#include "garage/GarageUpgrades.h"
#include "garage/GarageWheelShop.h"
#include "garage/TuningColorSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "profile/TheManager.h"

namespace mc {
namespace {

// Checks garage rules against tables of inputs and expected results, first through static
// functions that need no scene. The widget tests further down build a node with one component, set
// its public fields, call its method and read back the material or the rotation. TuningColorSetter
// appears in both halves: its colour conversion is tested alone and then through ApplyColor.
TEST(GarageRules, UpgradePriceIsUnitTimesNextLevelTimesBikeLevel) {
    struct Case {
        // The level is the one already owned, so the price uses level + 1: 500 * (4 + 1) * 3 =
        // 7500. A bike level of 0 makes the price 0.
        int unit, level, carLevel, price;
    } cases[] = {{500, 0, 3, 1500}, {500, 4, 3, 7500}, {300, 19, 0, 0}, {350, 19, 1, 7000}};
    for (const Case& c : cases)
        EXPECT_EQ(GarageUpgrades::price(c.unit, c.level, c.carLevel), c.price)
            << c.unit << " " << c.level << " " << c.carLevel;
}

TEST(GarageRules, RimSizeLevelsAndTyreSizesMapBothWays) {
    // The ids run downwards as the level rises: level 0 is 070 and level 6 is 010.
    const char* ids[7] = {"070", "060", "050", "040", "030", "020", "010"};
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(GarageWheelShop::getTireSizeID(level), ids[level]);
        EXPECT_EQ(GarageWheelShop::getRimSizeLevel(ids[level]), level);
    }
    // Levels outside 0 to 6 fall back to 040, which is level 3, the same level an unknown id gets
    // below.
    EXPECT_EQ(GarageWheelShop::getTireSizeID(-1), "040");
    EXPECT_EQ(GarageWheelShop::getTireSizeID(7), "040");
    EXPECT_EQ(GarageWheelShop::getRimSizeLevel("999"), 3);
    EXPECT_FLOAT_EQ(TheManager::CurrentRimSize(GarageWheelShop::getTireSizeID(6)), 1.21f);
}

TEST(GarageRules, MapCardsShrinkWithDistanceFromTheCentre) {
    struct Case {
        // The expected values fit 1 / (0.8 + 0.8 * |x|) with the divisor held between 1 and 1.8.
        // At x = 1 the divisor is 1.6, which gives 0.625.
        float x, scale;
    } cases[] = {{0, 1}, {0.25f, 1}, {-0.25f, 1}, {1.0f, 0.625f}, {1.25f, 1 / 1.8f}, {4, 1 / 1.8f}};
    for (const Case& c : cases) EXPECT_NEAR(GarageMapStrip::cardScale(c.x), c.scale, 1e-5f) << c.x;
}

TEST(GarageRules, HsbConvertsBothWays) {
    struct Case {
        Color rgb;
        // Hue is a fraction of the full circle, so green is 1/3, and w carries alpha. Greys and
        // black have no hue of their own and are expected to give 0. In the last case brightness
        // is the largest channel, 0.5, and saturation is (0.5 - 0.25) / 0.5 = 0.5.
        Vec4 hsb;
    } cases[] = {{Color(1, 0, 0, 1), {0, 1, 1, 1}},
                 {Color(0, 1, 0, 1), {1 / 3.0f, 1, 1, 1}},
                 {Color(0, 0, 1, 0.5f), {2 / 3.0f, 1, 1, 0.5f}},
                 {Color(1, 1, 1, 1), {0, 0, 1, 1}},
                 {Color(0, 0, 0, 1), {0, 0, 0, 1}},
                 {Color(0.5f, 0.25f, 0.25f, 1), {0, 0.5f, 0.5f, 1}}};
    for (const Case& c : cases) {
        const Vec4 h = TuningColorSetter::toHSB(c.rgb);
        EXPECT_NEAR(h.x, c.hsb.x, 1e-5f);
        EXPECT_NEAR(h.y, c.hsb.y, 1e-5f);
        EXPECT_NEAR(h.z, c.hsb.z, 1e-5f);
        EXPECT_NEAR(h.w, c.hsb.w, 1e-5f);
        const Color back = TuningColorSetter::fromHSB(h);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
}

class GarageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::resetAll(); }
    void TearDown() override {
        Engine::resetAll();
        // These handles are static and outlive the engine reset, so they are cleared here to keep
        // one test's materials out of the next.
        TheManager::carMainMaterial.reset();
        TheManager::windowMat.reset();
        TheManager::sideBackWindowMat.reset();
    }
};

TEST_F(GarageWidgetTest, PaintingTypesWriteTheirMaterials) {
    auto body = std::make_shared<Material>();
    auto part = std::make_shared<Material>();
    auto window = std::make_shared<Material>();
    TheManager::carMainMaterial = body;
    TheManager::windowMat = window;
    auto* t = Node::create("Editor", Node::create("Parent"))->addComponent<TuningColorSetter>();
    // Full body: colour, gloss 0.92 × softness (the slider's lowest 0.75 gives 0.69), metal.
    t->paintingType = "fullBody";
    t->softness = 0.75f;
    t->metallic = 0.3f;
    // This field holds hue, saturation, brightness and alpha, so {0, 1, 1, 1} is pure red.
    t->color = {0, 1, 1, 1};
    t->ApplyColor();
    EXPECT_EQ(body->color(), Color(1, 0, 0, 1));
    EXPECT_NEAR(body->getFloat("_Glossiness"), 0.69f, 1e-6f);
    EXPECT_FLOAT_EQ(body->getFloat("_Metallic"), 0.3f);
    // A metal swatch paints its colour as it is onto one part.
    t->paintingType = "metallicSingle";
    t->materialToSet = part;
    // colorToSet is plain RGB and is written unchanged; the red still held in color plays no part.
    t->colorToSet = Color(0.9f, 0.7f, 0.2f, 1);
    t->ApplyColor();
    EXPECT_EQ(part->color(), Color(0.9f, 0.7f, 0.2f, 1));
    // Windows take the transparency as alpha.
    t->paintingType = "windows";
    t->transparency = 0.4f;
    // Zero saturation with brightness 0.2 is a dark grey, so red comes out as 0.2. The alpha of 1
    // given here gives way to the transparency.
    t->color = {0, 0, 0.2f, 1};
    t->ApplyColor();
    EXPECT_FLOAT_EQ(window->color().a, 0.4f);
    EXPECT_FLOAT_EQ(window->color().r, 0.2f);
}

TEST_F(GarageWidgetTest, OrbitPitchIsClampedAndDragsTurnByTheirFactors) {
    auto* o = Node::create("cameraRotatePivot")->addComponent<CameraRotateAroundObject>();
    struct Case {
        // Angles wrap at 360, so the allowed pitch runs from 357.1 (that is -2.9) through 0 up to
        // 49.9. 60 is pulled to the upper end and 200 to the lower one, while 30 and 358 stay.
        float pitch, clamped;
    } cases[] = {{60, 49.9f}, {200, 357.1f}, {30, 30}, {358, 358}};
    for (const Case& c : cases) {
        o->transform().setLocalEulerAngles({c.pitch, 0, 0});
        o->clampPitch();
        EXPECT_NEAR(o->transform().localEulerAngles().x, c.clamped, 1e-2f) << c.pitch;
    }
    // A drag of 0.1 UI units sideways aims 5° of yaw; 0.1 up lowers the aimed pitch by 3°.
    o->transform().setLocalEulerAngles({10, 20, 0});
    o->press(true, {0, 0});
    o->press(false, {0, 0});
    // The drag is set as an offset from the recorded start point, so the result does not depend on
    // how the press converts its position.
    o->xCurrent = o->xStarted + 0.1f;
    o->yCurrent = o->yStarted + 0.1f;
    o->update();
    // rotateTo is the aim, not the current rotation: 20 + 0.1 * 50 = 25 for yaw and 10 - 0.1 * 30
    // = 7 for pitch.
    EXPECT_NEAR(o->rotateTo.y, 25, 1e-3f);
    EXPECT_NEAR(o->rotateTo.x, 7, 1e-3f);
    // Idle after a viewpoint change.
    o->reset = true;
    const Vec3 before = o->transform().localEulerAngles();
    o->update();
    EXPECT_EQ(o->transform().localEulerAngles(), before);
}

}  // namespace
}  // namespace mc
