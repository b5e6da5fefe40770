// Column-major 4x4 matrix for transforms and projections (OpenGL layout).
#pragma once
#include "platform/core/Quat.h"

namespace mc {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 ortho(float l, float r, float b, float t, float n, float f);
    // View matrix of a camera at eye with rotation rot (camera looks along +z of rot).
    static Mat4 view(Vec3 eye, Quat rot);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Vec4 operator*(Vec4 v) const;
    Mat4 inverse() const;
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace mc
