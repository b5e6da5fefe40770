// MenuPart: the base of the parts a MenuController owns (pause, cameras, controls, zones,
// pickups, scoring, distance totals). A part is a plain member object of its controller; it
// reaches the other parts, the scene and the timers through its owner.
#pragma once
#include "platform/core/Handle.h"

namespace mc {

class MenuController;
class Node;
class VehicleController;

class MenuPart {
public:
    // Called by the owner whenever it is created or copied.
    void bindOwner(MenuController& owner) { owner_ = &owner; }

protected:
    MenuController& owner() const { return *owner_; }
    // The drive's vehicle controller (the owner's, else the persistent car's).
    VehicleController* car() const;
    static void show(const Handle<Node>& n, bool shown);
    static bool shownSelf(const Handle<Node>& n);

private:
    MenuController* owner_ = nullptr;
};

}  // namespace mc
