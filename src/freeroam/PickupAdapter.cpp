// PickupAdapter: placement data to trigger components, by the volume's tag.
#include "freeroam/PickupAdapter.h"
#include <string>
#include <vector>
#include "platform/services/CityPlacement.h"
#include "freeroam/DestructibleProp.h"
#include "freeroam/DiamondProperties.h"
#include "freeroam/InteractiveTrigger.h"
#include "freeroam/ItemProperties.h"
#include "freeroam/LockedMapKeeper.h"
#include "freeroam/PlacedDiamond.h"
#include "freeroam/PlacedItem.h"
#include "freeroam/RestartCarPositions.h"
#include "freeroam/ScoreOverlay.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc {

namespace {

// Reuses the component a node already has, so running the adapter over the same node again does
// not add a second one.
template <class T>
T* ensure(Node& n) {
    if (T* c = n.getComponent<T>()) return c;
    return n.addComponent<T>();
}

// Picks the components by the node's tag, and a tag not listed here leaves the node untouched.
// Each data component is filled only when it is newly added, so values already set on a node win
// over the placement data.
void adapt(Node& n, const CityPlacement& p) {
    const std::string& tag = n.tag();
    if (tag == "diamond") {
        if (!n.getComponent<DiamondProperties>())
            n.addComponent<DiamondProperties>()->diamondID = p.value("diamondID");
        // Comes after the data component because PlacedDiamond::awake reads diamondID from
        // DiamondProperties on the same node; without that data it returns early and a collected
        // diamond would stay.
        ensure<PlacedDiamond>(n);
    } else if (tag == "item") {
        if (!n.getComponent<ItemProperties>()) {
            auto* item = n.addComponent<ItemProperties>();
            item->itemType = p.value("itemType");
            item->itemID = p.value("itemID");
        }
        // Same order as for diamonds: PlacedItem::awake builds its flag key from the type and ID
        // stored just above.
        ensure<PlacedItem>(n);
    } else if (tag == "destructibleProp") {
        if (!n.getComponent<DestructibleProp>())
            // The stored path reaches only the content registry (Resources validates it).
            n.addComponent<DestructibleProp>()->objectToInstantiate =
                Resources::load<Template>(p.value("objectToInstantiate"));
    } else if (tag == "interactiveTrigger") {
        if (!n.getComponent<InteractiveTrigger>()) {
            auto* it = n.addComponent<InteractiveTrigger>();
            it->voidEnterName = p.value("voidEnterName");
            it->voidExitName = p.value("voidExitName");
        }
    } else if (tag == "restartZone") {
        if (!n.getComponent<RestartCarPositions>()) {
            auto* points = n.addComponent<RestartCarPositions>();
            // The rfind call with position 0 is a starts-with test: "RestartPoint_2" is taken,
            // "OldRestartPoint_2" is not. Points keep the order of the children.
            for (Node* c : n.children())
                if (c->name().rfind("RestartPoint_", 0) == 0)
                    points->restartPositions.emplace_back(c);
        }
    } else if (tag == "lockedMap") {
        if (!n.getComponent<LockedMapKeeper>())
            n.addComponent<LockedMapKeeper>()->mapName = p.value("mapName");
    }
}

}  // namespace

// A null root returns before the overlay step too, so nothing is created.
void PickupAdapter::attach(Node* root) {
    if (!root) return;
    // Nodes are gathered first and adapted afterwards, because adapting adds components and can
    // lead to a collected pickup destroying its node, which must not happen while the tree is
    // being walked.
    std::vector<Node*> placed;
    root->visit(true, [&](const Node& n) {
        if (n.getComponent<CityPlacement>()) placed.push_back(const_cast<Node*>(&n));
        return true;
    });
    for (Node* n : placed) adapt(*n, *n->getComponent<CityPlacement>());
    ScoreOverlay::ensureInScene();
}

}  // namespace mc
