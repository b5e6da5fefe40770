// Rules shared by all game code: rounding halves to even, saturating 32-bit sums, "n0" money text,
// clamps and safe division.
#pragma once
#include <cstdint>
#include <string>

namespace mc {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); saturates to int32.
int32_t roundToInt(float v);
int32_t roundToInt(double v);
// a + b (and a - b) computed in 64 bits and saturated to the int32 range.
int32_t saturatingAdd(int32_t a, int64_t b);
int32_t saturateToInt32(int64_t v);
// "1,234,567"; "-1,500"; no decimals (rounded half to even); locale independent.
std::string formatN0(double v);
float clamp01(float v);
float clampf(float v, float lo, float hi);
float lerpf(float a, float b, float t);
float inverseLerp(float a, float b, float v);  // 0 when a == b
float safeDiv(float a, float b, float fallback = 0.0f);
float moveTowards(float cur, float target, float maxDelta);
float deltaAngle(float a, float b);  // degrees, in (-180, 180]
float repeatf(float t, float length);
float smoothDamp(float cur, float target, float& velocity, float smoothTime, float dt);

}  // namespace mc
