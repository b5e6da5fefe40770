// World labels: drawn in front of the camera only, sized by distance within their pixel range,
// fading out towards their distance limit.
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/WorldLabel.h"

namespace mc {
namespace {

class WorldLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Node* cam = Node::create("Cam");
        cam->addComponent<Camera>();  // at the origin, looking down +z
        Engine::instance().runFrame(1.0f / 60.0f);
    }
    void TearDown() override { Engine::resetAll(); }
    WorldLabel* labelAt(Vec3 p) {
        Node* n = Node::create("Label");
        n->transform().setPosition(p);
        auto* l = n->addComponent<WorldLabel>();
        l->text = "CHECKPOINT";
        return l;
    }
};

TEST_F(WorldLabelTest, PlacedInFrontSizedByDistanceFadedFar) {
    Vec2 c;
    float px = 0, alpha = 0;
    WorldLabel* near = labelAt({0, 0, 10});
    WorldLabel* mid = labelAt({0, 0, 40});
    ASSERT_TRUE(near->screenPlacement(c, px, alpha));
    const float nearPx = px;
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    ASSERT_TRUE(mid->screenPlacement(c, px, alpha));
    EXPECT_LT(px, nearPx);  // farther, smaller
    EXPECT_GE(px, mid->minPixels);
    WorldLabel* fading = labelAt({0, 0, 200});  // in the last fifth of 220 m
    ASSERT_TRUE(fading->screenPlacement(c, px, alpha));
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_FLOAT_EQ(px, fading->minPixels);
    EXPECT_FALSE(labelAt({0, 0, -10})->screenPlacement(c, px, alpha));  // behind
    EXPECT_FALSE(labelAt({0, 0, 300})->screenPlacement(c, px, alpha));  // too far
}

}  // namespace
}  // namespace mc
