// MeshRenderer: draws a mesh with one material per submesh at its node's transform.
#pragma once
#include <memory>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Mesh;
class Material;

class MeshRenderer final : public Component {
    MC_COMPONENT(MeshRenderer)
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    // Per-renderer tint multiplied with the material colour, and alpha (fade tweens use it).
    Color tint = Color::white();
    bool applyAlpha(float a) override {
        tint.a = a;
        return true;
    }
    bool readAlpha(float& a) const override {
        a = tint.a;
        return true;
    }
    bool applyColor(Color c) override {
        tint = c;
        return true;
    }
    bool readColor(Color& c) const override {
        c = tint;
        return true;
    }
    std::shared_ptr<Material> material() const {
        return materials.empty() ? nullptr : materials[0];
    }
};

}  // namespace mc
