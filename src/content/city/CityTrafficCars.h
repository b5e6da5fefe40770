// CityTrafficCars: the low-poly traffic car templates (sedan, hatchback, van, taxi, pickup,
// bus-like delivery truck) in several colours, each with a kinematic body and a box collider.
#pragma once

namespace mc {

class Node;

class CityTrafficCars {
public:
    static constexpr int kCount = 6;
    static Node* build(int index);  // template root "TrafficCar_<index>"
};

}  // namespace mc
