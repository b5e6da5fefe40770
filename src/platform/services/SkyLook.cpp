// SkyLook: the key-frame table of the day and the sun and moon paths.
#include "platform/services/SkyLook.h"
#include <cmath>
#include "platform/core/GameMath.h"

namespace mc {

namespace {

constexpr float kPi = 3.14159265f;

struct Key {
    float hour;
    Color top, horizon, ground, ambient, fog, light;
    float intensity;
};

// Hours ascending; the table wraps from the last key back to the first.
const Key kKeys[] = {
    {0.0f, Color::hex(0x05081A), Color::hex(0x141A33), Color::hex(0x0A1222), Color::hex(0x1A1E30),
     Color::hex(0x0F1222), Color::hex(0x8C9ED9), 0.18f},
    {4.5f, Color::hex(0x05081A), Color::hex(0x141A33), Color::hex(0x0A1222), Color::hex(0x1A1E30),
     Color::hex(0x0F1222), Color::hex(0x8C9ED9), 0.18f},
    {6.0f, Color::hex(0x33457F), Color::hex(0xF29E6B), Color::hex(0x3A4560), Color::hex(0x5E5762),
     Color::hex(0xB3948C), Color::hex(0xFFA666), 0.55f},
    {7.5f, Color::hex(0x3A6BC2), Color::hex(0xC7D4E6), Color::hex(0x3A6494), Color::hex(0x6A6E7A),
     Color::hex(0xBCC8D8), Color::hex(0xFFE2BF), 0.9f},
    {12.0f, Color::hex(0x407AD9), Color::hex(0xB3D1F2), Color::hex(0x3A72AE), Color::hex(0x737885),
     Color::hex(0xB3CCEB), Color::hex(0xFFF7E6), 1.1f},
    {16.5f, Color::hex(0x3B6FC4), Color::hex(0xCCD6E3), Color::hex(0x3A6CA2), Color::hex(0x6E6C72),
     Color::hex(0xC4C8D0), Color::hex(0xFFE6C2), 0.95f},
    {18.0f, Color::hex(0x38478C), Color::hex(0xFA8C4D), Color::hex(0x4A5070), Color::hex(0x70605C),
     Color::hex(0xCC8C73), Color::hex(0xFF8C4D), 0.7f},
    {19.0f, Color::hex(0x121438), Color::hex(0x5A3852), Color::hex(0x1A1A32), Color::hex(0x353250),
     Color::hex(0x332838), Color::hex(0xB38C99), 0.3f},
    {20.0f, Color::hex(0x05081A), Color::hex(0x141A33), Color::hex(0x0A1222), Color::hex(0x1A1E30),
     Color::hex(0x0F1222), Color::hex(0x8C9ED9), 0.18f},
};
constexpr int kKeyCount = static_cast<int>(sizeof(kKeys) / sizeof(kKeys[0]));

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// A point on the daily arc: east on the horizon at phase 0, high in the south at 0.5, west at 1.
Vec3 arc(float phase, float maxElevationDeg) {
    const float a = phase * kPi;
    const float el = maxElevationDeg * kPi / 180.0f;
    const Vec3 east{1, 0, 0}, high{0, std::sin(el), -std::cos(el)};
    return (east * std::cos(a) + high * std::sin(a)).normalized();
}

// Lifts a direction to at least minDeg above the horizon (the key light never grazes the
// ground, which keeps shadows short and readable).
Vec3 lifted(Vec3 d, float minDeg) {
    const float minY = std::sin(minDeg * kPi / 180.0f);
    if (d.y >= minY) return d;
    Vec3 flat{d.x, 0, d.z};
    flat = flat.normalized();
    if (flat.sqrMagnitude() < 0.5f) flat = {1, 0, 0};
    const float c = std::sqrt(1.0f - minY * minY);
    return {flat.x * c, minY, flat.z * c};
}

// Rotates unit vector a towards unit vector b by the fraction t of the angle between them.
Vec3 slerpDir(Vec3 a, Vec3 b, float t) {
    const float c = clampf(dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(c);
    if (angle < 1e-4f) return b;
    const float s = std::sin(angle);
    return (a * (std::sin((1.0f - t) * angle) / s) + b * (std::sin(t * angle) / s)).normalized();
}

}  // namespace

float wrapHour(float hour) {
    if (!std::isfinite(hour)) return 12.0f;
    float h = std::fmod(hour, 24.0f);
    if (h < 0) h += 24.0f;
    return h >= 24.0f ? 0.0f : h;
}

SkyLook SkyLook::at(float hour) {
    const float h = wrapHour(hour);
    // Key frames either side of h (wrapping round midnight).
    int next = 0;
    while (next < kKeyCount && kKeys[next].hour <= h) ++next;
    const Key& a = kKeys[(next + kKeyCount - 1) % kKeyCount];
    const Key& b = kKeys[next % kKeyCount];
    float span = b.hour - a.hour;
    float into = h - a.hour;
    if (span <= 0) span += 24.0f;
    if (into < 0) into += 24.0f;
    const float t = smooth(clamp01(safeDiv(into, span)));

    SkyLook look;
    look.skyTop = Color::lerp(a.top, b.top, t);
    look.skyHorizon = Color::lerp(a.horizon, b.horizon, t);
    look.skyGround = Color::lerp(a.ground, b.ground, t);
    look.ambient = Color::lerp(a.ambient, b.ambient, t);
    look.fog = Color::lerp(a.fog, b.fog, t);
    look.lightColor = Color::lerp(a.light, b.light, t);
    look.lightIntensity = lerpf(a.intensity, b.intensity, t);

    // Night weight: full from 19:30 to 04:30, none from 06:00 to 18:00.
    if (h >= 6.0f && h <= 18.0f)
        look.nightFactor = 0.0f;
    else if (h > 18.0f && h < 19.5f)
        look.nightFactor = smooth((h - 18.0f) / 1.5f);
    else if (h > 4.5f && h < 6.0f)
        look.nightFactor = 1.0f - smooth((h - 4.5f) / 1.5f);
    else
        look.nightFactor = 1.0f;

    // The sun rises at 6 and sets at 18; the moon takes the opposite arc, a little lower.
    look.toSun = arc((h - 6.0f) / 12.0f, 65.0f);
    const Vec3 toMoon = arc(wrapHour(h - 18.0f) / 12.0f, 50.0f);
    const Vec3 sunKey = lifted(look.toSun, 10.0f), moonKey = lifted(toMoon, 10.0f);
    // Through dusk and dawn the key light swings from the sun to the moon over the top of the
    // sky (never under it), while its intensity is low.
    const Vec3 zenith = Vec3{0.0f, 1.0f, -0.2f}.normalized();
    const float n = look.nightFactor;
    look.toLight = n <= 0.0f   ? sunKey
                   : n >= 1.0f ? moonKey
                   : n < 0.5f  ? slerpDir(sunKey, zenith, n * 2.0f)
                               : slerpDir(zenith, moonKey, n * 2.0f - 1.0f);
    return look;
}

}  // namespace mc
