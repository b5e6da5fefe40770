// Shared fixture of the bike content tests: a clean engine with the bike content registered,
// plus small helpers to walk template trees and fingerprint meshes.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <string>
#include "content/bikes/BikeContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace mc::test {

class BikeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Log::clear();
        registerBikeContent();
    }
    void TearDown() override { Engine::resetAll(); }
};

// FNV-1a over the vertex positions and indices of every mesh drawn under a node.
inline uint64_t meshFingerprint(const Node& root, int* vertices = nullptr) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    int count = 0;
    root.visit(true, [&](const Node& n) {
        for (auto* r : n.getComponents<MeshRenderer>()) {
            if (!r->mesh) continue;
            count += r->mesh->vertexCount();
            mix(r->mesh->positions.data(), r->mesh->positions.size() * sizeof(Vec3));
            for (auto& sub : r->mesh->submeshes) mix(sub.data(), sub.size() * sizeof(uint32_t));
        }
        return true;
    });
    if (vertices) *vertices = count;
    return h;
}

inline bool isBelow(const Node* n, const Node* root) {
    for (; n; n = n->parent())
        if (n == root) return true;
    return false;
}

}  // namespace mc::test
