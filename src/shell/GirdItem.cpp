// GirdItem: an opened cover hides its box.
#include "shell/GirdItem.h"
#include "platform/core/Node.h"

namespace mc {

void GirdItem::SetState(int s) {
    state = s;
    if (Node* b = box.get()) b->setActive(s != 1);
}

}  // namespace mc
