// FadeGroup: alpha and interaction of a subtree, as seen from one node.
#include "platform/ui/FadeGroup.h"
#include "platform/core/Node.h"

namespace mc {

float FadeGroup::alphaOf(const Node* n) {
    float a = 1;
    for (; n; n = n->parent())
        for (FadeGroup* g : n->getComponents<FadeGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool FadeGroup::interactableOf(const Node* n) {
    for (; n; n = n->parent())
        for (FadeGroup* g : n->getComponents<FadeGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace mc
