// Shared arithmetic rules: halves-to-even rounding, saturating int32 sums, "n0" money text.
#include "platform/core/GameMath.h"
#include <cmath>
#include <cstdint>
#include <limits>

namespace mc {

namespace {
// An exact half goes to whichever of floor and floor + 1 is even: -2.5 has the odd floor -3, so
// the result is -2. Infinities come back unchanged.
double roundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}
}  // namespace

int32_t roundToInt(double v) {
    // NaN reads as 0. The range tests below must come before the cast, because casting an
    // out-of-range double to int32 is undefined.
    if (std::isnan(v)) return 0;
    double r = roundHalfEven(v);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int32_t roundToInt(float v) { return roundToInt(static_cast<double>(v)); }

int32_t saturateToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t saturatingAdd(int32_t a, int64_t b) {
    // b may be anything in int64; clamp it first so the sum cannot overflow 64 bits.
    if (b > (int64_t(1) << 40)) b = int64_t(1) << 40;
    // No int32 can bring a sum with 2^40 back into range, so clamping b never changes the
    // saturated result.
    if (b < -(int64_t(1) << 40)) b = -(int64_t(1) << 40);
    return saturateToInt32(static_cast<int64_t>(a) + b);
}

std::string formatN0(double v) {
    if (std::isnan(v)) return "0";
    double r = roundHalfEven(v);
    bool neg = r < 0;
    double mag = std::fabs(r);
    // Keeps the cast within uint64; an infinite amount is capped here as well.
    if (mag > 9.0e18) mag = 9.0e18;
    uint64_t n = static_cast<uint64_t>(mag);
    std::string digits = std::to_string(n);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (neg && n != 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one at index 1 (6 left) and index 4 (3 left).
        if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float lerpf(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
float safeDiv(float a, float b, float fallback) {
    if (b == 0 || !std::isfinite(b)) return fallback;
    float r = a / b;
    return std::isfinite(r) ? r : fallback;
}

float moveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}

float repeatf(float t, float length) {
    if (length == 0) return 0;
    // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
    // float rounding, so length itself can come back.
    return clampf(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float a, float b) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
    float d = repeatf(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d == -180.0f) d = 180.0f;
    return d;
}

float smoothDamp(float cur, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
    if (dt <= 0) return cur;
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x). It falls towards 0 as dt grows, so a long frame settles near the
    // target instead of blowing up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = cur - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that passed the target lands on it and drops the velocity, so the next call does not
    // swing back.
    if ((target - cur > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace mc
