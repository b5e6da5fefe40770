// StaticCam: look at the target.
#include "racing/StaticCam.h"
#include "platform/core/Node.h"

namespace mc {

void StaticCam::lateUpdate() {
    Node* t = target.get();
    if (!t || !TrackTarget) return;
    const Vec3 at = t->transform().position();
    if ((at - transform().position()).sqrMagnitude() > 0) transform().lookAt(at);
}

}  // namespace mc
