// TrackManager: one per race car. Measures how far along the circuit's route the car has got
// (progress only ever grows and follows the car from behind), moves the computer driver's
// steering target ahead of the car and yields the car's lap number.
#pragma once
#include <string>
#include "platform/core/Component.h"
#include "racing/RoutePoint.h"

namespace mc {

class WaypointManager;

class TrackManager final : public Component {
    MC_COMPONENT(TrackManager)
public:
    static constexpr float kTrackLength = 1860.0f;  // metres per lap for lap counting

    Handle<WaypointManager> _waypointManager;
    Handle<Node> _target;  // steering target moved ahead of the car
    float _lato = 5;       // look-ahead of the target, metres
    float _latf = 0.1f;    // look-ahead of the target per unit of speed
    float _laso = 10;      // look-ahead of the speed reference point
    float _lasf = 0.2f;    // look-ahead of the speed reference per unit of speed
    std::string _cName;
    int _startPosition = 1;  // the player's race position (set by the race display)
    float _progressDistance = 0;
    float _speed = 0;  // smoothed speed estimate, metres per second
    Vec3 _lastPosition{};

    RoutePoint _targetPoint() const { return targetPoint_; }
    RoutePoint _speedPoint() const { return speedPoint_; }
    RoutePoint _progressPoint() const { return progressPoint_; }
    int CurrentLap() const;
    // The lap a progress distance lies in: 1 from the start, 2 from one track length on.
    static int lapOf(float progressDistance);
    // Puts the car back on the route where its progress stands, upright, facing the way of the
    // route and at rest (a car stuck against a barrier or on its roof).
    void ResetToRoute();

    MC_HANDLES(_waypointManager, _target)
    void start() override;
    void update() override;

private:
    RoutePoint targetPoint_, speedPoint_, progressPoint_;
};

}  // namespace mc
