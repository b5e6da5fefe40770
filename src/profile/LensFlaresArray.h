// LensFlaresArray: the five light groups of a car; each group is a node whose children carry
// the lens flares (brake, head, reversing, indicator and tail lights).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class LensFlaresArray final : public Component {
    MC_COMPONENT(LensFlaresArray)
public:
    Handle<Node> brakelights;
    Handle<Node> headlights;
    Handle<Node> reverselights;
    Handle<Node> indicators;
    Handle<Node> backlights;  // tail lights

    MC_HANDLES(brakelights, headlights, reverselights, indicators, backlights)
};

}  // namespace mc
