// MiscEffects: particle settings and templates of the explosion and the crash smoke.
#include "content/misc/MiscEffects.h"

#include <memory>
#include "content/misc/MiscMaterials.h"
#include "freeroam/TimedDestroyer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/TweenPlayer.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace mc {

namespace {

// One emitter below root, its cone (+z of the node) turned straight up.
struct Emitter {
    // The settings below fill these fields by position, so a change of order here must be repeated
    // in each of them.
    const char* name;
    // A resource path from MiscMaterials, resolved when the emitter is added.
    const char* material;
    Color color;
    // Negative gravity makes particles rise. The end values are factors on the starting ones: a
    // fireball particle of size 2.4 grows to 2.4 * 2.6 = 6.24 while its alpha goes to 0.
    float size, speed, lifetime, gravity, endSize, endAlpha;
    // Has to cover rate times duration for a burst, or rate times lifetime for a loop: the engine
    // smoke keeps about 16 * 2.6 = 42 particles alive under its cap of 60.
    int maxParticles;
    float rate;      // particles per second while it emits
    float duration;  // seconds of emission; 0 = loops for ever
    float angle, radius;
};

ParticleSystem* addEmitter(Node* root, const Emitter& e, Vec3 at) {
    Node* n = Node::create(e.name, root);
    n->transform().setLocalPosition(at);
    n->transform().setLocalEulerAngles({-90, 0, 0});
    auto* ps = n->addComponent<ParticleSystem>();
    // Loaded while the template is being built, so the materials must already be registered.
    ps->material = MiscMaterials::get(e.material);
    ps->startColor = e.color;
    ps->startSize = e.size;
    ps->startSpeed = e.speed;
    ps->startLifetime = e.lifetime;
    ps->gravityModifier = e.gravity;
    ps->endSizeScale = e.endSize;
    ps->endAlphaScale = e.endAlpha;
    ps->maxParticles = e.maxParticles;
    ps->rateOverTime = e.rate;
    // A duration of 0 is the mark for an endless emitter, so a burst needs a positive one.
    ps->looping = e.duration <= 0;
    ps->duration = e.duration;
    ps->shapeAngle = e.angle;
    ps->shapeRadius = e.radius;
    // Particles stay where they were emitted, so smoke trails behind a moving car instead of
    // travelling with it.
    ps->worldSpace = true;
    return ps;
}

// Bursts: a high rate over a short emission time.
const Emitter kFireball{"Fireball",
                        MiscMaterials::kFire,
                        Color(1.0f, 0.62f, 0.18f, 0.95f),
                        2.4f,
                        7.0f,
                        0.7f,
                        -0.15f,
                        2.6f,
                        0.0f,
                        90,
                        700,
                        0.13f,
                        80,
                        0.8f};
// The longest part of the explosion: the last puff is emitted at 0.5 s and lives 2.8 s, ending at
// 3.3 s. That must stay below kTntEffectLifetime, or the smoke is cut off.
const Emitter kBlastSmoke{"Smoke",
                          MiscMaterials::kSmoke,
                          Color(0.22f, 0.2f, 0.19f, 0.75f),
                          3.0f,
                          3.2f,
                          2.8f,
                          -0.07f,
                          3.2f,
                          0.0f,
                          70,
                          140,
                          0.5f,
                          70,
                          1.2f};
// Full gravity, unlike the other emitters, so the sparks arc up and fall back.
const Emitter kSparks{"Sparks",
                      MiscMaterials::kSpark,
                      Color(1.0f, 0.85f, 0.45f, 1.0f),
                      0.28f,
                      17.0f,
                      1.1f,
                      1.0f,
                      0.4f,
                      0.2f,
                      60,
                      600,
                      0.1f,
                      85,
                      0.4f};
// Steady: the plume of a wrecked engine.
const Emitter kEngineSmoke{"Smoke",
                           MiscMaterials::kSmoke,
                           Color(0.16f, 0.16f, 0.16f, 0.6f),
                           0.6f,
                           1.4f,
                           2.6f,
                           -0.06f,
                           5.0f,
                           0.0f,
                           60,
                           16,
                           0,
                           12,
                           0.12f};
// Starts at a small size and low rate, about 10 * 0.8 = 8 embers at once, to stay an accent within
// the smoke.
const Emitter kEmbers{"Embers",
                      MiscMaterials::kSpark,
                      Color(1.0f, 0.55f, 0.15f, 1.0f),
                      0.12f,
                      1.8f,
                      0.8f,
                      -0.1f,
                      0.5f,
                      0.0f,
                      20,
                      10,
                      0,
                      25,
                      0.1f};

}  // namespace

Node* MiscEffects::tntEffect() {
    Node* root = Node::createTemplate("TntEffect");
    // Sits on the root, so the emitters, sound and flash below it go at the same time.
    root->addComponent<TimedDestroyer>()->time = kTntEffectLifetime;
    auto* bang = root->addComponent<AudioSource>();
    // Without the sound file the clip is left unset and the explosion is still built.
    if (Resources::exists("Audios/Explosion"))
        bang->clip = Resources::load<AudioClip>("Audios/Explosion");
    bang->playOnAwake = true;
    bang->spatial = true;
    // With spatial sound, the volume starts to fall beyond 12 units from the listener.
    bang->minDistance = 12;
    bang->maxDistance = 220;
    addEmitter(root, kFireball, {0, 0.4f, 0});
    addEmitter(root, kBlastSmoke, {0, 0.8f, 0});
    addEmitter(root, kSparks, {0, 0.5f, 0});

    // The flash: a bright point light whose colour fades to black within a second.
    Node* flash = Node::create("Flash", root);
    flash->transform().setLocalPosition({0, 2, 0});
    auto* light = flash->addComponent<Light>();
    light->type = Light::Type::Point;
    light->color = Color(1.0f, 0.7f, 0.35f);
    light->intensity = 6;
    light->range = 45;
    // Drives the colour of the light on the same node. It starts from the light's own colour, so
    // there is no jump on the first frame; change both together.
    auto* fade = flash->addComponent<TweenColor>();
    fade->spec.from = {1.0f, 0.7f, 0.35f, 1};
    // The intensity stays at 6 throughout; the black colour alone puts the light out.
    fade->spec.to = {0, 0, 0, 1};
    fade->spec.duration = 0.9f;
    // Drops fast and then lingers: halfway, at 0.45 s, 1 - 0.5 * 0.5 * 0.5 = 87.5% of the fade is
    // done.
    fade->spec.ease = Ease::OutCubic;
    fade->playOnEnable = true;
    return root;
}

// There is no TimedDestroyer and both emitters loop, so the smoke lasts until its owner removes
// it.
Node* MiscEffects::engineCrashedSmoke() {
    Node* root = Node::createTemplate("EngineCrashedSmoke");
    // The engine sits between the wheels, under the tank.
    addEmitter(root, kEngineSmoke, {0, 0.75f, 0.1f});
    // Set 0.15 below the smoke's origin, so the embers rise through the plume.
    addEmitter(root, kEmbers, {0, 0.6f, 0.1f});
    return root;
}

}  // namespace mc
