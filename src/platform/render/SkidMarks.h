// SkidMarks: a ring buffer of tyre-mark segments laid at wheel contact points. Each call to
// addSkidMark continues the strip of the previous mark of the same wheel; old marks fade out and
// the oldest are reused once the buffer is full. The renderer draws mesh() in world space.
#pragma once
#include <memory>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Mesh;
class Material;

class SkidMarks final : public Component {
    MC_COMPONENT(SkidMarks)
public:
    SkidMarks();
    SkidMarks(const SkidMarks& o);
    ~SkidMarks() override;

    int maxMarks = 1024;
    float markWidth = 0.3f;
    float groundOffset = 0.02f;  // lift above the ground along the normal
    float minDistance = 0.2f;    // shorter moves than this do not add a mark
    float fadeDelay = 20.0f;     // seconds before a mark starts to fade
    float fadeDuration = 10.0f;
    Color color = Color(0.08f, 0.08f, 0.08f, 0.8f);
    std::shared_ptr<Material> material;  // null: the renderer's plain transparent material

    // Adds a mark at pos (ground contact) with the ground normal; intensity 0..1 scales the
    // alpha. lastIndex is what the previous call for this wheel returned (-1 for a new strip).
    // Returns the new mark's index, or lastIndex unchanged when the wheel moved too little.
    int addSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    void clear();
    int markCount() const { return count_; }

    // The strip mesh (rebuilt lazily when marks changed or are fading).
    const std::shared_ptr<Mesh>& mesh();

    void lateUpdate() override;

private:
    struct Mark {
        Vec3 pos, normal, left;
        float intensity = 0, time = 0;
        int prev = -1;  // index of the mark this one continues from
        bool used = false;
    };
    void rebuild();
    float alphaOf(const Mark& m, float now) const;

    std::vector<Mark> marks_;
    int next_ = 0;
    int count_ = 0;
    bool dirty_ = true;
    float lastRebuild_ = -1e9f;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace mc
