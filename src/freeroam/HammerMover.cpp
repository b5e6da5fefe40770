// HammerMover: a ping-pong rotation tween on the z axis.
#include "freeroam/HammerMover.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"

namespace mc {

void HammerMover::start() {
    const Vec3 e = transform().localEulerAngles();
    TweenSpec s;
    s.channel = TweenChannel::Rotation;
    s.fromCurrent = false;
    s.from = {e.x, e.y, e.z, 0};
    s.to = {e.x, e.y, rotateZ, 0};
    s.duration = 3.0f;
    s.ease = Ease::InOutQuad;
    s.loop = TweenLoop::PingPong;
    s.loops = -1;
    Tween::start(node(), s);
}

}  // namespace mc
