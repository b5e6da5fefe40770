/*
 * Creates the icon in awake(), and nothing at all when the name is empty or the template fails to
 * load.
 */
#include "freeroam/EventIconSpawner.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc {

void EventIconSpawner::awake() {
    if (iconNameToSpawn.empty()) return;
    if (const Node* icon = Resources::loadTemplate("Events/Icons/" + iconNameToSpawn))
        instantiate(icon, node()->transform().position(), Quat::identity(), node());
}

}  // namespace mc
