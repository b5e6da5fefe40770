// PlatformMover: a ping-pong local position tween.
#include "freeroam/PlatformMover.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"

namespace mc {

void PlatformMover::start() {
    // Both end points are fixed here, so changing moveDistance later does not alter the running
    // tween.
    const Vec3 p = transform().localPosition();
    const Vec3 q = p + moveDistance;
    TweenSpec s;
    s.channel = TweenChannel::Position;
    s.fromCurrent = false;
    s.from = {p.x, p.y, p.z, 0};
    s.to = {q.x, q.y, q.z, 0};
    // Time for one leg: a movingTime of 2 gives 3 seconds out and 3 seconds back.
    s.duration = movingTime * 1.5f;
    s.ease = Ease::InOutCubic;
    s.loop = TweenLoop::PingPong;
    s.loops = -1;
    Tween::start(node(), s);
}

}  // namespace mc
