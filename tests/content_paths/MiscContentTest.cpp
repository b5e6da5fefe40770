// The free-roam effects behave as placed in a scene: the explosion bursts, flashes and removes
// itself, shattered boxes fall apart on the ground, the arrow points its head at the target.
#include <cmath>
#include <memory>
#include "content/misc/MiscEffects.h"
#include "content/misc/MiscMarkers.h"
#include "content/misc/ShatteredBox.h"
#include "content_paths/ContentFixture.h"
#include "freeroam/NavArrow.h"
#include "freeroam/SpeedBooster.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace mc::test {
namespace {

// The tests place effects as live nodes and step the engine by hand, so every wait is simulated
// time at 60 frames a second and does not depend on the speed of the machine.
class MiscContentTest : public ContentFixture {
protected:
    void run(float seconds) {
        // The frame count is cut to a whole number: run(0.05f) steps 3 frames, run(2.0f) steps
        // 120, and anything shorter than one frame steps none.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine::instance().runFrame(1.0f / 60);
    }
    Node* place(const char* path, Vec3 at = {}) {
        const Node* t = Resources::loadTemplate(path);
        // Gives null for a template that does not load, so callers assert the result before using
        // it.
        return t ? instantiate(t, at, Quat::identity()) : nullptr;
    }
    int particlesBelow(Node* root) {
        int n = 0;
        root->visit(true, [&](const Node& c) {
            if (auto* ps = c.getComponent<ParticleSystem>()) n += ps->particleCount();
            return true;
        });
        return n;
    }
};

TEST_F(MiscContentTest, ExplosionBurstsFlashesAndRemovesItself) {
    Node* fx = place(MiscEffects::kTntEffect, {5, 0, 5});
    ASSERT_TRUE(fx);
    // The effect destroys its own node, after which fx and flash must not be touched. The handle
    // can still be asked, and reads null once the node is gone.
    Handle<Node> handle = fx;
    Light* flash = fx->findDeep("Flash")->getComponent<Light>();
    ASSERT_TRUE(flash);
    run(0.1f);
    EXPECT_GT(particlesBelow(fx), 0);
    EXPECT_GT(flash->color.r, 0.5f);
    // About 1.1 seconds have passed after this. The light is read through a raw pointer next, so
    // the effect has to live longer than that.
    run(1.0f);
    EXPECT_LT(flash->color.r, 0.05f) << "the flash fades out";
    // A whole lifetime on top of the time already run, so the removal is certainly due by the
    // check.
    run(MiscEffects::kTntEffectLifetime);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(MiscContentTest, CrashSmokeKeepsSmoking) {
    Node* car = Node::create("Car");
    const Node* t = Resources::loadTemplate(MiscEffects::kEngineCrashedSmoke);
    ASSERT_TRUE(t);
    Node* smoke = instantiate(t, car->transform().position(), car->transform().rotation(), car);
    run(5.0f);
    EXPECT_GT(particlesBelow(smoke), 10);
}

TEST_F(MiscContentTest, ShatteredBoxesFallApartOnTheGround) {
    // The pieces need a physics world to fall and land in, so this test adds the service itself.
    Engine::instance().addService(std::make_unique<PhysicsService>());
    Node* ground = Node::create("Ground");
    ground->addComponent<BoxCollider>()->size = {50, 1, 50};
    // The box is 1 thick, so centring it at -0.5 puts its top at y = 0, the level the height
    // checks below rely on.
    ground->transform().setPosition({0, -0.5f, 0});
    for (const char* path : {ShatteredBox::kPointBox, ShatteredBox::kAntiBox}) {
        SCOPED_TRACE(path);
        Node* box = place(path, {0, 0.5f, 0});
        // Child 0 holds the particles and the pieces start at child 1. Without the count check, a
        // box with no pieces would pass the loops below untested.
        ASSERT_TRUE(box && box->childCount() > 1);
        Handle<Node> handle = box;
        // The trigger handler sets the burst of the first child from the car's speed.
        ASSERT_TRUE(box->child(0)->getComponent<ParticleSystem>());
        for (int i = 1; i < box->childCount(); ++i) {
            EXPECT_TRUE(box->child(i)->getComponent<Rigidbody>());
            EXPECT_TRUE(box->child(i)->getComponent<BoxCollider>());
        }
        run(2.0f);
        for (int i = 1; i < box->childCount(); ++i) {
            float y = box->child(i)->transform().position().y;
            EXPECT_GT(y, 0.0f) << "a piece fell through the ground";
            EXPECT_LT(y, 1.5f);
        }
        // Waits out the debris, so the second box also lands on bare ground and not on the remains
        // of the first.
        run(ShatteredBox::kDebrisLifetime);
        EXPECT_EQ(handle.get(), nullptr);
    }
}

TEST_F(MiscContentTest, NavArrowHeadPointsAtTheTarget) {
    Node* car = Node::create("Car");
    Node* target = Node::create("Target");
    // The target lies along +x from the arrow, which is placed at the origin, so comparing x alone
    // tells whether the head points the right way.
    target->transform().setPosition({30, 2, 0});
    Node* arrow = place(MiscMarkers::kNavArrow);
    ASSERT_TRUE(arrow);
    auto* nav = arrow->getComponent<NavArrow>();
    ASSERT_TRUE(nav);
    nav->carTransform = car;
    nav->target = target;
    run(0.05f);
    const auto* r = arrow->findDeep("Arrow")->getComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->mesh);
    // The barbs of the head (the widest vertices) lie on the target's side of the arrow.
    const Mat4& toWorld = r->transform().localToWorld();
    const Vec3 centre = arrow->transform().position();
    int barbs = 0;
    for (Vec3 p : r->mesh->positions) {
        // Measured in the mesh's own space: a vertex at x = 0.2 is passed over, one at -0.4 counts
        // as a barb. Both sides of the head are taken.
        if (std::abs(p.x) < 0.3f) continue;
        EXPECT_GT(toWorld.transformPoint(p).x, centre.x);
        ++barbs;
    }
    // If no vertex were wide enough, the loop would have checked nothing.
    EXPECT_GT(barbs, 0);
}

TEST_F(MiscContentTest, SpeedBoosterCarriesThePush) {
    const Node* t = Resources::loadTemplate(MiscMarkers::kSpeedBooster);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->getComponent<SpeedBooster>());
}

}  // namespace
}  // namespace mc::test
