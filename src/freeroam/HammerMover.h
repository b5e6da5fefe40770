// HammerMover: swings its object about z to rotateZ degrees and back, forever (3 s per leg).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class HammerMover final : public Component {
    MC_COMPONENT(HammerMover)
public:
    float rotateZ = 0;  // degrees
    void start() override;
};

}  // namespace mc
