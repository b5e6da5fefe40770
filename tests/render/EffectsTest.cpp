// Particle simulation, skid-mark ring buffer, camera mapping and the null renderer's counts,
// all headless.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/core/Engine.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderService.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkidMarks.h"
#include "platform/render/StaticBatcher.h"

using namespace mc;

class RenderComponents : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Application::setScreenSize(1280, 720);
        QualitySettings::setLevel(1);
    }
    void TearDown() override {
        QualitySettings::setLevel(1);
        Engine::resetAll();
    }
    void frames(int n, float dt = 0.05f) { Engine::instance().runFramesUntil(dt, n, nullptr); }
};

TEST_F(RenderComponents, ParticlesEmitAgeAndRespectLimits) {
    struct Case {
        float rate;
        int maxParticles;
        int level;
        float life;
        bool looping;
        int minCount, maxCount;
    };
    const Case cases[] = {
        {20, 200, 1, 5, true, 18, 21},    // one second at 20 per second
        {500, 50, 1, 5, true, 50, 50},    // capped by the system
        {500, 1000, 0, 5, true, 64, 64},  // capped by the low graphics level
        {20, 200, 1, 0.5f, true, 9, 11},  // short-lived: only the last half second stays
        {20, 200, 1, 5, false, 9, 11},    // not looping: emits for its 0.5 s duration, then stops
    };
    for (const auto& c : cases) {
        Engine::resetAll();
        QualitySettings::setLevel(c.level);
        Node* n = Node::create("Smoke");
        auto* ps = n->addComponent<ParticleSystem>();
        ps->rateOverTime = c.rate;
        ps->maxParticles = c.maxParticles;
        ps->startLifetime = c.life;
        ps->looping = c.looping;
        ps->duration = 0.5f;
        frames(20);  // one second
        EXPECT_GE(ps->particleCount(), c.minCount) << c.rate << "/" << c.maxParticles;
        EXPECT_LE(ps->particleCount(), c.maxCount) << c.rate << "/" << c.maxParticles;
        EXPECT_EQ(ps->isPlaying(), c.looping);
    }
}

TEST_F(RenderComponents, ParticlesFallAndStopAtTimeScaleZero) {
    Node* n = Node::create("Sparks");
    n->transform().setEulerAngles({-90, 0, 0});  // emit upwards
    auto* ps = n->addComponent<ParticleSystem>();
    ps->shapeAngle = 0;
    ps->shapeRadius = 0;
    ps->startSpeed = 5;
    ps->gravityModifier = 1;
    ps->startLifetime = 10;
    ps->rateOverTime = 0;
    frames(1);
    ps->emit(1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].vel.y, 5, 1e-3f);
    frames(10);
    EXPECT_LT(ps->particles()[0].vel.y, 5 - 9.81f * 0.4f);
    Time::setTimeScale(0);
    Vec3 before = ps->particles()[0].pos;
    frames(5);
    EXPECT_EQ(ps->particles()[0].pos, before);
    Time::setTimeScale(1);
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderComponents, SkidMarksChainFadeAndWrap) {
    Node* n = Node::create("SkidMarks");
    auto* s = n->addComponent<SkidMarks>();
    s->maxMarks = 8;
    s->minDistance = 0.5f;
    s->fadeDelay = 1;
    s->fadeDuration = 1;
    int last = -1;
    for (int i = 0; i < 5; ++i) last = s->addSkidMark({0, 0, i * 1.0f}, Vec3::up(), 1, last);
    EXPECT_EQ(s->markCount(), 5);
    // Too close to the previous mark: nothing added, same index back.
    EXPECT_EQ(s->addSkidMark({0, 0, 4.1f}, Vec3::up(), 1, last), last);
    // Four connected segments, two triangles each, lifted off the ground.
    EXPECT_EQ(s->mesh()->triangleCount(), 8u);
    EXPECT_NEAR(s->mesh()->positions[0].y, s->groundOffset, 1e-5f);
    // A second wheel starts its own strip.
    int other = s->addSkidMark({3, 0, 0}, Vec3::up(), 1, -1);
    other = s->addSkidMark({3, 0, 1}, Vec3::up(), 1, other);
    EXPECT_EQ(s->mesh()->triangleCount(), 10u);
    // The ring buffer keeps at most maxMarks and reuses the oldest slots.
    for (int i = 0; i < 20; ++i) last = s->addSkidMark({0, 0, 10.0f + i}, Vec3::up(), 1, last);
    EXPECT_EQ(s->markCount(), 8);
    EXPECT_EQ(s->mesh()->triangleCount(), 7u * 2);
    // After the fade the strip disappears.
    frames(50);
    EXPECT_EQ(s->mesh()->triangleCount(), 0u);
}

TEST_F(RenderComponents, CameraMapsWorldToScreen) {
    Node* n = Node::create("Cam");
    n->setTag("MainCamera");
    auto* cam = n->addComponent<Camera>();
    n->transform().setPosition({0, 0, -10});
    ASSERT_EQ(Camera::main(), cam);
    struct Case {
        Vec3 world;
        float x, y, z;
    };
    const Case cases[] = {
        {{0, 0, 0}, 640, 360, 10}, {{0, 0, -20}, 640, 360, -10},  // behind: negative depth
    };
    for (const auto& c : cases) {
        Vec3 s = cam->worldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.x, 0.01f);
        EXPECT_NEAR(s.y, c.y, 0.01f);
        EXPECT_NEAR(s.z, c.z, 0.01f);
    }
    Vec3 right = cam->worldToScreenPoint({1, 1, 0});
    EXPECT_GT(right.x, 640);
    EXPECT_LT(right.y, 360);  // up in the world is up on a y-down screen
    Vec3 o, d;
    cam->screenPointToRay({right.x, right.y}, o, d);
    Vec3 hit = o + d * ((0 - o.z) / d.z);
    EXPECT_NEAR(hit.x, 1, 1e-3f);
    EXPECT_NEAR(hit.y, 1, 1e-3f);
}

TEST_F(RenderComponents, NullRendererCountsVisibleDrawsAndClearsDraw2D) {
    Engine::instance().addService(std::make_unique<NullRenderService>());
    Node* camNode = Node::create("Cam");
    auto* cam = camNode->addComponent<Camera>();
    cam->cullingMask = ~(1u << 5);
    auto box = std::make_shared<Mesh>();
    MeshBuilder(*box).box({1, 1, 1});
    box->touch();
    auto mat = std::make_shared<Material>("Standard");
    struct Place {
        Vec3 pos;
        int layer;
        bool visible;
    };
    const Place places[] = {
        {{0, 0, 10}, 0, true},    {{2, 0, 20}, 0, true},
        {{0, 0, -10}, 0, false},   // behind the camera
        {{0, 0, 10}, 5, false},    // layer not in the mask
        {{0, 0, 2000}, 0, false},  // beyond the far clip
    };
    for (const auto& p : places) {
        Node* n = Node::create("Box");
        n->setLayer(p.layer);
        n->transform().setPosition(p.pos);
        auto* r = n->addComponent<MeshRenderer>();
        r->mesh = box;
        r->materials = {mat};
    }
    frames(1);
    const RenderStats& s = RenderStats::last();
    EXPECT_EQ(s.drawCalls, 2);
    EXPECT_EQ(s.triangles, 24);
    EXPECT_EQ(s.cameras, 1);
    EXPECT_EQ(s.culledRenderers, 2);
}

TEST_F(RenderComponents, StaticBatcherMergesByMaterial) {
    Engine::instance().addService(std::make_unique<NullRenderService>());
    Node* camNode = Node::create("Cam");
    camNode->addComponent<Camera>();
    auto box = std::make_shared<Mesh>();
    MeshBuilder(*box).box({1, 1, 1});
    box->touch();
    auto a = std::make_shared<Material>("Standard"), b = std::make_shared<Material>("Standard");
    Node* root = Node::create("Props");
    root->transform().setPosition({0, 0, 30});
    const struct {
        Vec3 pos;
        std::shared_ptr<Material> mat;
    } props[] = {{{10, 0, 0}, a}, {{14, 0, 0}, a}, {{12, 2, 0}, b}};  // one 64 m cell
    for (const auto& p : props) {
        Node* n = Node::create("Prop", root);
        n->transform().setLocalPosition(p.pos);
        n->transform().setLocalScale({1, 2, 1});
        auto* r = n->addComponent<MeshRenderer>();
        r->mesh = box;
        r->materials = {p.mat};
    }
    EXPECT_EQ(StaticBatcher::combine(root), 2);
    frames(1);
    EXPECT_EQ(RenderStats::last().drawCalls, 2);
    EXPECT_EQ(RenderStats::last().triangles, 36);
    // The merged mesh keeps each prop where it was (in the root's space).
    const MeshRenderer* merged = root->find("StaticBatch")->getComponent<MeshRenderer>();
    ASSERT_NE(merged, nullptr);
    EXPECT_NEAR(merged->mesh->bounds().max.y, 1.0f, 1e-4f);
    EXPECT_NEAR(merged->mesh->bounds().min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(merged->mesh->bounds().max.x, 14.5f, 1e-4f);
}

// A draw is lit only by the lights whose range reaches its box (they add nothing beyond it).
TEST_F(RenderComponents, DrawsTakeOnlyTheLightsThatReachThem) {
    struct Case {
        Vec3 pos;
        float range;
        bool reaches;
    };
    // The box spans (0..2, 0..1, 0..4).
    const Case cases[] = {
        {{1, 0.5f, 2}, 0.1f, true},    // inside the box
        {{3.9f, 0.5f, 2}, 2.0f, true}, // 1.9 m from the +x face
        {{4.1f, 0.5f, 2}, 2.0f, false},  // 2.1 m from it
        {{3, 2, 5}, 1.8f, true},         // corner distance sqrt(3) = 1.73
        {{3, 2, 5}, 1.7f, false},
    };
    std::vector<const Light*> lights;
    for (const Case& c : cases) {
        Node* n = Node::create("Lamp");
        n->transform().setPosition(c.pos);
        Light* l = n->addComponent<Light>();
        l->range = c.range;
        lights.push_back(l);
    }
    const uint32_t mask = lightsReaching(lights, {0, 0, 0}, {2, 1, 4});
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(((mask >> i) & 1u) != 0, cases[i].reaches) << "light " << i;
}

// A burst at a point starts there, in world or local space, and leaves the system where it was.
TEST_F(RenderComponents, BurstsStartAtTheirPointWithoutMovingTheSystem) {
    for (bool world : {true, false}) {
        Engine::resetAll();
        Node* n = Node::create("Smoke");
        n->transform().setPosition({0, 5, 0});
        auto* ps = n->addComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->worldSpace = world;
        ps->shapeRadius = 0;
        ps->emit(1);  // one at the system's own origin
        ps->emitAt({10, 0, 2}, 3);
        ASSERT_EQ(ps->particleCount(), 4);
        EXPECT_EQ(n->transform().position(), Vec3(0, 5, 0));
        const Mat4& toWorld = n->transform().localToWorld();
        auto at = [&](int i) {
            const Vec3 p = ps->particles()[i].pos;
            return world ? p : toWorld.transformPoint(p);
        };
        EXPECT_LT(distance(at(0), Vec3(0, 5, 0)), 1e-4f) << "world " << world;
        for (int i = 1; i < 4; ++i)
            EXPECT_LT(distance(at(i), Vec3(10, 0, 2)), 1e-4f) << "world " << world << " #" << i;
    }
}
