// PhysicsMaterial: surface values of a collider (friction, bounciness) and the name by which
// the vehicle controller's ground-friction table recognises the surface.
#pragma once
#include <string>
#include "platform/core/Asset.h"

namespace mc {

enum class PhysicsCombine : uint8_t { Average, Minimum, Multiply, Maximum };

class PhysicsMaterial final : public Asset {
public:
    PhysicsMaterial() = default;
    explicit PhysicsMaterial(std::string name, float friction = 0.6f, float bounce = 0.0f)
        : name_(std::move(name)),
          dynamicFriction(friction),
          staticFriction(friction),
          bounciness(bounce) {}

    // The name given at creation, else the last segment of the resource path.
    std::string materialName() const { return name_.empty() ? name() : name_; }
    void setMaterialName(std::string n) { name_ = std::move(n); }

private:
    std::string name_;

public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0..1
    PhysicsCombine frictionCombine = PhysicsCombine::Average;
    PhysicsCombine bounceCombine = PhysicsCombine::Average;
};

}  // namespace mc
