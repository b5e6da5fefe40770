// ShadowCastingEditor: a shadow set-up carried by a template (a car, a prop): applied, it sets on
// every mesh renderer under its node whether it casts and whether it receives shadows, each only
// when its own switch for that setting is on. Scenes apply it once and then remove it.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class ShadowCastingEditor final : public Component {
    MC_COMPONENT(ShadowCastingEditor)
public:
    bool editCastingShadows = false;
    bool castShadows = true;
    bool editReceivingShadows = false;
    bool receiveShadows = true;

    // Sets the renderers below this node; returns how many it changed.
    int Apply();
    // Applies the first editor found under root (if any) and removes it from its node.
    static void applyAndRemove(class Node* root);
};

}  // namespace mc
