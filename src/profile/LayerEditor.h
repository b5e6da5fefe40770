// LayerEditor: moves every descendant of its node to render layer layerNo. It runs by itself at
// creation when neither flag is set, when the scene starts when only useStart is set, and only
// through SetLayers() when callManually is set.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LayerEditor final : public Component {
    MC_COMPONENT(LayerEditor)
public:
    int i = 0;
    bool useStart = false;
    bool callManually = false;
    int layerNo = 0;

    void SetLayers();

    void awake() override;
    void start() override;
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
