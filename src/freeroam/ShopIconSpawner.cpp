// ShopIconSpawner: the icon comes from the content registry only (the name is a path segment).
#include "freeroam/ShopIconSpawner.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc {

void ShopIconSpawner::awake() {
    if (iconNameToSpawn.empty()) return;
    if (const Node* icon = Resources::loadTemplate("Misc/" + iconNameToSpawn))
        instantiate(icon, transform().position(), Quat{}, node());
}

}  // namespace mc
