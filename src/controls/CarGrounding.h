// CarGrounding: the grounded state that a ride's trigger handler keeps for the player's car
// (both wheels down since the last take-off), read by the driving controls through
// TheManager::carCollision without knowing the handler's type.
#pragma once

namespace mc {

class VehicleController;

class CarGrounding {
public:
    // True when the handler keeps the state of this vehicle.
    virtual bool tracksVehicle(const VehicleController& vc) const = 0;
    virtual bool carGrounded() const = 0;

protected:
    ~CarGrounding() = default;
};

}  // namespace mc
