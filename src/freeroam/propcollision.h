// propcollision: when its object touches an object tagged "prop", that prop becomes a free
// rigid body (barriers and signs knocked over by the car).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class propcollision final : public Component {
    MC_COMPONENT(propcollision)
public:
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace mc
