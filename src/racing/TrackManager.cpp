// TrackManager: progress along the route, the steering target and the lap.
#include "racing/TrackManager.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "racing/WaypointManager.h"

namespace mc {

// Progress 0 gives lap 1, 1859 still lap 1, and 1860 lap 2.
int TrackManager::lapOf(float progressDistance) {
    return static_cast<int>(std::trunc(progressDistance / kTrackLength + 1.0f));
}

int TrackManager::CurrentLap() const { return lapOf(_progressDistance); }

// Progress itself is left unchanged, so a reset neither gains nor loses distance.
void TrackManager::ResetToRoute() {
    WaypointManager* route = _waypointManager.get();
    if (!route) return;
    const RoutePoint p = route->GetRoutePoint(_progressDistance);
    Vec3 facing = p.direction;
    facing.y = 0;
    // A degenerate or vertical route direction has no level part, so the car's own forward is used
    // instead.
    if (facing.sqrMagnitude() == 0) facing = transform().forward();
    const Vec3 at = p.position + Vec3{0, 0.3f, 0};
    const Quat rot = Quat::lookRotation(facing.normalized());
    transform().setPositionAndRotation(at, rot);
    // The body gets the same pose as the transform, and its velocities are cleared so that the car
    // does not carry its old motion on.
    if (Rigidbody* rb = node()->getComponent<Rigidbody>()) {
        rb->setPosition(at);
        rb->setRotation(rot);
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
    // Keeps the jump back to the route from being measured as speed in the next update.
    _lastPosition = at;
}

void TrackManager::start() {
    _progressDistance = 0;
    // The first speed estimate measures from where the car stands, not from the origin.
    _lastPosition = transform().position();
}

void TrackManager::update() {
    WaypointManager* route = _waypointManager.get();
    if (!route) return;
    const Vec3 here = transform().position();
    const float dt = Time::deltaTime();
    if (dt > 0) {
        const float moved = distance(here, _lastPosition) / Time::fixedDeltaTime();
        _speed = lerpf(_speed, moved, dt);
    }
    if (Node* target = _target.get()) {
        // At a speed of 50 the target sits 5 + 50 * 0.1 = 10 m ahead of the progress. Its rotation
        // comes from a point farther on, 10 + 50 * 0.2 = 20 m ahead.
        targetPoint_.position = route->GetRoutePosition(_progressDistance + _lato + _speed * _latf);
        targetPoint_.direction = Vec3{};
        target->transform().setPosition(targetPoint_.position);
        speedPoint_ = route->GetRoutePoint(_progressDistance + _laso + _speed * _lasf);
        if (speedPoint_.direction.sqrMagnitude() > 0)
            target->transform().setRotation(Quat::lookRotation(speedPoint_.direction));
    }
    progressPoint_ = route->GetRoutePoint(_progressDistance);
    const Vec3 toPoint = progressPoint_.position - here;
    // A negative dot product means the car has passed the progress point. Half the gap is added,
    // so 4 m becomes a 2 m advance and progress closes in over several frames without going back.
    if (dot(toPoint, progressPoint_.direction) < 0) _progressDistance += toPoint.magnitude() * 0.5f;
    _lastPosition = here;
}

}  // namespace mc
