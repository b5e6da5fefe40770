// PickupAdapter: turns the placement data of a generated world (CityPlacement on diamonds, items,
// breakable props, interactive volumes, restart zones, locked-map signs) into the free-roam
// components the car's trigger handler reads, and adds the scoring and pickup overlay once per
// scene. Run it on the world when the free-roam scene is built, and on every zone created later.
#pragma once

namespace mc {

class Node;

class PickupAdapter {
public:
    // Attaches the components below `root` (hidden nodes included); nodes that already carry
    // them are left as they are. Adds "UI/ScoreOverlay" when the scene has no overlay yet.
    static void attach(Node* root);
};

// The scene builder's entry point (same as PickupAdapter::attach).
inline void attachWorldTriggers(Node* worldRoot) { PickupAdapter::attach(worldRoot); }

}  // namespace mc
