// The mini-map and mirror cameras: material colours on and off, following their anchors, the
// mirror's last frame when switched off, and the heading-only anchor.
#include <gtest/gtest.h>
#include <memory>
#include "controls/GpsCam.h"
#include "controls/HeadingFollower.h"
#include "controls/MirrorCam.h"
#include "platform/core/Engine.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderService.h"
#include "platform/render/Texture.h"

namespace mc {
namespace {

class AuxCamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<NullRenderService>(true));
        material = std::make_shared<Material>("Unlit");
        texture = std::make_shared<Texture>(64, 32);
        texture->renderTarget = true;
        material->setMainTexture(texture);
    }
    void TearDown() override { Engine::resetAll(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.0f / 60);
    }
    Camera* textureCamera(Node* n) {
        auto* cam = n->addComponent<Camera>();
        cam->targetTexture = texture;
        return cam;
    }
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture;
};

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(AuxCamerasTest, MirrorDrawsOnceMoreWhenSwitchedOffThenStops) {
    Node* anchor = Node::create("mirrorTarget");
    anchor->transform().setPosition({3, 1.4f, -7});
    anchor->transform().setEulerAngles({0, 180, 0});
    Node* n = Node::create("mirrorCam");
    Camera* cam = textureCamera(n);
    auto* mirror = n->addComponent<MirrorCam>();
    mirror->RearViewMaterial = material;
    mirror->mirrorTarget = anchor;
    mirror->onEnable();  // the material was set after the component came on
    frames(3);
    EXPECT_TRUE(sameColor(material->color(), mirror->RearViewOnColor));
    EXPECT_EQ(mirror->camera.get(), cam);
    EXPECT_EQ(cam->framesDrawn(), 3u);
    EXPECT_NEAR(n->transform().position().z, -7, 1e-5f);
    EXPECT_LT(Quat::angle(n->transform().rotation(), Quat::euler(0, 180, 0)), 0.01f);

    // Switched off together with its camera: exactly one more picture, then none.
    mirror->setEnabled(false);
    cam->setEnabled(false);
    EXPECT_TRUE(sameColor(material->color(), mirror->RearViewOffColor));
    frames(5);
    EXPECT_EQ(cam->framesDrawn(), 4u);

    // The component alone switched off leaves its camera drawing every frame.
    cam->setEnabled(true);
    mirror->setEnabled(true);
    frames(2);
    mirror->setEnabled(false);
    frames(3);
    EXPECT_EQ(cam->framesDrawn(), 9u);

    // With its camera already off, switching the mirror off draws nothing.
    mirror->setEnabled(true);
    cam->setEnabled(false);
    mirror->setEnabled(false);
    frames(3);
    EXPECT_EQ(cam->framesDrawn(), 9u);
}

TEST_F(AuxCamerasTest, MiniMapMovesItsTransformToTheAnchorAndSwitchesTheMaterial) {
    Node* anchor = Node::create("mapTarget");
    Node* n = Node::create("GpsCam");
    Node* moved = Node::create("mapRig");
    textureCamera(n);
    auto* gps = n->addComponent<GpsCam>();
    gps->MiniMapMaterial = material;
    gps->mapTarget = anchor;
    gps->transform = moved;
    gps->onEnable();  // the material was set after the component came on
    EXPECT_TRUE(sameColor(material->color(), gps->MiniMapOnColor));
    for (Vec3 p : {Vec3{10, 150, 4}, Vec3{-30, 151, 80}}) {
        anchor->transform().setPosition(p);
        anchor->transform().setEulerAngles({90, 35, 0});
        frames(1);
        EXPECT_NEAR(distance(moved->transform().position(), p), 0, 1e-4f);
        EXPECT_LT(Quat::angle(moved->transform().rotation(), Quat::euler(90, 35, 0)), 0.01f);
    }
    gps->setEnabled(false);
    EXPECT_TRUE(sameColor(material->color(), gps->MiniMapOffColor));
}

TEST_F(AuxCamerasTest, MiniMapCanRedrawEveryFewFramesWithItsCameraOff) {
    Node* n = Node::create("GpsCam");
    Camera* cam = textureCamera(n);
    auto* gps = n->addComponent<GpsCam>();
    gps->redrawFrames = 3;
    cam->setEnabled(false);
    frames(9);
    EXPECT_EQ(cam->framesDrawn(), 3u);
    gps->setEnabled(false);  // switched off, the map keeps its last picture
    frames(9);
    EXPECT_EQ(cam->framesDrawn(), 3u);
}

TEST_F(AuxCamerasTest, AHeadingAnchorStaysLevelWhileTheBikeLeans) {
    Node* bike = Node::create("Bike");
    Node* a = Node::create("anchor");
    auto* f = a->addComponent<HeadingFollower>();
    f->target = bike;
    f->offset = {0, 150, 0};
    f->eulerOffset = {90, 0, 0};
    bike->transform().setPosition({5, 0.5f, 9});
    bike->transform().setEulerAngles({10, 90, 35});  // nose up, heading east, leaning
    frames(1);
    EXPECT_NEAR(distance(a->transform().position(), Vec3{5, 150.5f, 9}), 0, 1e-3f);
    EXPECT_LT(Quat::angle(a->transform().rotation(), Quat::euler(90, 90, 0)), 0.05f);
    f->headingOnly = false;
    f->offset = {0, 0, -1};
    f->eulerOffset = {};
    frames(1);
    EXPECT_LT(Quat::angle(a->transform().rotation(), bike->transform().rotation()), 0.05f);
}

}  // namespace
}  // namespace mc
