// MenuZones: the zone switches of the world (city, port, airport, off-road and their connection
// pieces), called by the zone-boundary volumes, and the navigation arrow.
#pragma once
#include "freeroam/MenuPart.h"

namespace mc {

class MenuZones final : public MenuPart {
public:
    float defaultRange = 0;      // head-light range in the city
    float defaultCameraFar = 0;  // world camera's far plane in the city

    // ---- Operations ----
    void DisableCity();
    void EnableCity();
    void DisablePort();
    void EnablePort();
    void DisableOffroad();
    void EnableOffroad();
    void DisableAirport();
    void EnableAirport();
    // Creates "Misc/NavArrow" pointing from the car to lookTarget.
    Node* InstantiateNavArrow(Node* lookTarget, Node* carPosition);
};

}  // namespace mc
