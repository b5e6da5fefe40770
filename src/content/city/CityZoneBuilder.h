// CityZoneBuilder: turns a CityPlan into the city zone's nodes: per chunk one merged building
// mesh (shared atlas material), one street mesh (roads, markings, pavements, furniture), one
// night-lights node tagged "no" and one static collision mesh; plus the loose props.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

class Node;
class CityPlan;

class CityZoneBuilder {
public:
    // Builds "cityParent" (with its chunks) and "cityDetailsParent" (loose props) under world.
    static void build(Node* world, const CityPlan& plan);
    // A breakable crate (a "destructibleProp" volume) standing at `at`, named "Crate_<index>".
    static void crate(Node* parent, Vec3 at, int index);

private:
    static void chunk(Node* city, const CityPlan& plan, int index);
    static void looseProps(Node* details, const CityPlan& plan);
};

}  // namespace mc
