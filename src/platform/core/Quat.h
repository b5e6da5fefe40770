// Unit quaternion rotations. Euler angles are in degrees and applied as in the game's convention:
// roll about z, then pitch about x, then yaw about y (y up, z forward, x right, left-handed).
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    static Quat euler(float pitchDeg, float yawDeg, float rollDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quat angleAxis(float deg, Vec3 axis);
    // Rotation whose forward (+z) looks along dir with the given up hint.
    static Quat lookRotation(Vec3 dir, Vec3 up = Vec3::up());
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static Quat slerp(Quat a, Quat b, float t);
    static float angle(Quat a, Quat b);  // degrees between two rotations

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    Vec3 eulerAngles() const;  // degrees, each in [0, 360)
    Vec3 forward() const { return *this * Vec3::forward(); }
    Vec3 up() const { return *this * Vec3::up(); }
    Vec3 right() const { return *this * Vec3::right(); }
};

}  // namespace mc
