// FadeGroup: an alpha that multiplies into everything drawn below its node, and switches for
// the interaction of that subtree (buttons not interactable; pointer hits passing through).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class FadeGroup : public Component {
    MC_COMPONENT(FadeGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool applyAlpha(float a) override {
        alpha = a;
        return true;
    }
    bool readAlpha(float& a) const override {
        a = alpha;
        return true;
    }
    // Product of the alphas of every enabled fade group from n up to its root.
    static float alphaOf(const class Node* n);
    // False when an enabled fade group from n upwards is not interactable.
    static bool interactableOf(const class Node* n);
};

}  // namespace mc
