// ParticleSystem: emits billboard particles (smoke, dust, sparks, nitro flames).
#pragma once
#include <memory>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Material;

class ParticleSystem final : public Component {
    MC_COMPONENT(ParticleSystem)
public:
    // "main module"
    Color startColor = Color::white();
    float startSize = 0.5f;
    float startSpeed = 2.0f;
    float startLifetime = 1.0f;
    float gravityModifier = 0;
    int maxParticles = 200;
    bool looping = true;
    float duration = 5.0f;  // seconds of emission for a system that does not loop
    bool playOnAwake = true;
    bool worldSpace = true;
    // "emission module"
    bool emissionEnabled = true;
    float rateOverTime = 20.0f;
    float rateOverDistance = 0;
    // shape: a cone along +z (angle degrees) with a radius
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;
    // Over each particle's life: size and alpha go linearly from start to these multiples.
    float endSizeScale = 1.0f;
    float endAlphaScale = 1.0f;
    std::shared_ptr<Material> material;  // "renderer material"

    void play();
    void stop(bool clear = false);
    void emit(int count);
    // A one-shot burst from a world point (sparks at a contact, smoke where a tyre touches the
    // ground) with the system's own shape and direction, without moving the system: its live
    // particles stay where they are, local-space ones too.
    void emitAt(Vec3 worldPoint, int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vec3 pos, vel;
        float age = 0, life = 1, size = 0.5f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    // Most live particles right now: maxParticles capped by the graphics level.
    int effectiveMaxParticles() const;

    void awake() override;
    void update() override;

private:
    Particle spawn(const Transform& t);
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    uint32_t rng_ = 0;
    float emitAccumulator_ = 0;
    Vec3 lastPos_{};
    bool hasLastPos_ = false;
};

}  // namespace mc
