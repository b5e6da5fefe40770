// bomsphere: the expanding sphere of an explosion; removes its object 0.5 s after its first
// update.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class bomsphere final : public Component {
    MC_COMPONENT(bomsphere)
public:
    void update() override;

private:
    bool scheduled_ = false;
};

}  // namespace mc
