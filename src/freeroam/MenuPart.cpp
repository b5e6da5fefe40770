// MenuPart: what every part of the drive controller shares.
#include "freeroam/MenuPart.h"
#include "freeroam/MenuController.h"
#include "platform/core/Node.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

// The owner's own handle wins while it still points to something. The result can be null, so it
// must be checked before use.
VehicleController* MenuPart::car() const {
    if (owner_)
        if (VehicleController* vc = owner_->drvController.get()) return vc;
    return TheManager::drv_controller.get();
}

void MenuPart::show(const Handle<Node>& n, bool shown) {
    if (Node* node = n.get()) node->setActive(shown);
}

// A missing node counts as hidden.
bool MenuPart::shownSelf(const Handle<Node>& n) {
    Node* node = n.get();
    return node && node->activeSelf();
}

}  // namespace mc
