// CityWorldBuilder: assembles the free-roam world template: the zones, the four connection
// pieces with their zone-boundary volumes, water and restart zones, pickups and volumes,
// the car start point, cinematic camera positions, the sun and the traffic manager.
#pragma once

namespace mc {

class Node;
class CityPlan;
struct CityParams;

class CityWorldBuilder {
public:
    static Node* buildWorld(const CityPlan& plan);  // template root "FreeroamWorld"
    static Node* buildCash(const CityPlan& plan);   // template root "0" (CashParents/0)

    // Diamonds, items, explosives, boosters and ramps of the city (offroad false) or the off-road zone.
    static void pickups(Node* parent, const CityParams& p, bool offroad);

private:
    static void connections(Node* world, const CityParams& p);
    static void waterAndRestart(Node* world, const CityParams& p);
    static void volumes(Node* world, const CityParams& p);
    static void markers(Node* world, const CityParams& p);
};

}  // namespace mc
