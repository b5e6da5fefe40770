// NavArrow: follow the car, look at the target.
#include "freeroam/NavArrow.h"
#include "platform/core/Node.h"

namespace mc {

void NavArrow::lateUpdate() {
    Node* car = carTransform.get();
    Node* t = target.get();
    if (!car) return;
    transform().setPosition(car->transform().position() + above);
    if (t) transform().lookAt(t->transform().position());
}

}  // namespace mc
