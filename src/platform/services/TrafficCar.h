// TrafficCar: marks a traffic car node with its simulation id; a hit by a dynamic body that is
// not traffic (the player) flags it so the traffic manager lets it go as a free rigid body.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class TrafficCar final : public Component {
    MC_COMPONENT(TrafficCar)
public:
    int carId = 0;
    bool hit = false;
    float hitImpulse = 400.0f;  // N*s of contact impulse that knocks the car off its lane
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace mc
