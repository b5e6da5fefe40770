// ParticleSystem: emission, ageing and motion of billboard particles. The simulation runs in
// the component (headless too); renderers only read particles().
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"

namespace mc {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265f / 180.0f;
}  // namespace

int ParticleSystem::effectiveMaxParticles() const {
    return std::max(0, std::min(maxParticles, QualitySettings::particleLimit()));
}

float ParticleSystem::random01() {
    // Own xorshift stream so effects never disturb the game's seeded random sequence.
    if (rng_ == 0) rng_ = 0x9E3779B9u ^ static_cast<uint32_t>(creationSerial() * 2654435761u) ^ 1u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    particles_.reserve(static_cast<size_t>(effectiveMaxParticles()));
    hasLastPos_ = false;
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    emitAccumulator_ = 0;
    if (clear) particles_.clear();
}

ParticleSystem::Particle ParticleSystem::spawn(const Transform& t) {
    // A direction inside the cone around +z and a start point on the disc of shapeRadius.
    float a = std::clamp(shapeAngle, 0.0f, 89.0f) * kDegToRad;
    float phi = random01() * 6.2831853f;
    float cosT = 1 - random01() * (1 - std::cos(a));
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    Vec3 dirLocal{sinT * std::cos(phi), sinT * std::sin(phi), cosT};
    float rr = shapeRadius * std::sqrt(random01());
    float psi = random01() * 6.2831853f;
    Vec3 posLocal{rr * std::cos(psi), rr * std::sin(psi), 0};
    Particle p;
    if (worldSpace) {
        p.pos = t.transformPoint(posLocal);
        p.vel = t.transformDirection(dirLocal) * startSpeed;
    } else {
        p.pos = posLocal;
        p.vel = dirLocal * startSpeed;
    }
    p.age = 0;
    p.life = std::max(0.01f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    return p;
}

void ParticleSystem::emit(int count) {
    const int cap = effectiveMaxParticles();
    const Transform& t = transform();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i)
        particles_.push_back(spawn(t));
}

void ParticleSystem::emitAt(Vec3 worldPoint, int count) {
    const int cap = effectiveMaxParticles();
    const Transform& t = transform();
    // The system's origin moved to the point: world particles shift by the offset, local ones
    // by the point's local position.
    const Vec3 shift = worldSpace ? worldPoint - t.position() : t.inverseTransformPoint(worldPoint);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i) {
        Particle p = spawn(t);
        p.pos += shift;
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;

    // Age and move; dead particles are swapped out (draw order does not matter for billboards
    // that blend additively or are sorted by the renderer).
    const Vec3 g{0, -kGravity * gravityModifier, 0};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.vel += g * dt;
        p.pos += p.vel * dt;
        float k = p.age / p.life;
        p.size = startSize * (1 + (endSizeScale - 1) * k);
        p.color = startColor;
        p.color.a = startColor.a * (1 + (endAlphaScale - 1) * k);
        ++i;
    }

    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    if (!emissionEnabled) return;
    Vec3 pos = transform().position();
    float moved = hasLastPos_ ? distance(pos, lastPos_) : 0;
    lastPos_ = pos;
    hasLastPos_ = true;
    emitAccumulator_ +=
        std::max(0.0f, rateOverTime) * dt + std::max(0.0f, rateOverDistance) * moved;
    int n = static_cast<int>(emitAccumulator_);
    if (n > 0) {
        emitAccumulator_ -= static_cast<float>(n);
        emit(n);
    }
    // A full system does not bank emissions for later bursts.
    if (static_cast<int>(particles_.size()) >= effectiveMaxParticles()) emitAccumulator_ = 0;
}

}  // namespace mc
