// RaceCarSpec: one race car's data as read from assets/race/cars.json (look, engine, chassis and
// its computer driver's settings).
#pragma once
#include <string>
#include <vector>
#include "platform/core/Color.h"
#include "racing/TorqueCurve.h"

namespace mc {

struct RaceCarSpec {
    std::string id, name, style;
    Color colour = Color::white(), accent = Color::white();
    float mass = 1150;
    TorqueCurve torque;
    float topSpeed = 165, frontalArea = 2, coefDrag = 0.34f, brakeTorque = 1400;
    float maximumTurn = 30, slipfactor = 1;
    float cautiousMaxAngle = 55, cautiousSpeedFactor = 0.42f, steerSensitivity = 0.05f;
    float lateralWander = 1.6f;

    static constexpr int kCount = 4;
    // Always kCount cars ("Car1".."Car4"); entries missing from the file get defaults.
    static std::vector<RaceCarSpec> load();
};

}  // namespace mc
