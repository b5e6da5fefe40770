// CheckPermission: the game-data check.
#include "garage/CheckPermission.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc {

// Shows the permission window exactly when the test resource is missing, and then also hides the
// main buttons and the upper bar; a successful check leaves those two untouched.
void CheckPermission::start() {
    const bool readable = Resources::exists("Misc/TestObject");
    MainGarageManager::show(PermissionRequiredParent, !readable);
    if (readable) return;
    if (MainGarageManager* g = mgm.get()) {
        MainGarageManager::show(g->mainButtonsParent, false);
        MainGarageManager::show(g->upBarParent, false);
    }
}

}  // namespace mc
