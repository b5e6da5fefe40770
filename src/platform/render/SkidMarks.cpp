// SkidMarks: ring buffer of marks and the strip mesh built from them.
#include "platform/render/SkidMarks.h"

#include <algorithm>
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"

namespace mc {

SkidMarks::SkidMarks() : mesh_(std::make_shared<Mesh>()) {}
// Copies the settings but no marks, and makes a mesh of its own: a shared one would be overwritten
// by whichever component rebuilt last.
SkidMarks::SkidMarks(const SkidMarks& o)
    : Component(o),
      maxMarks(o.maxMarks),
      markWidth(o.markWidth),
      groundOffset(o.groundOffset),
      minDistance(o.minDistance),
      fadeDelay(o.fadeDelay),
      fadeDuration(o.fadeDuration),
      color(o.color),
      material(o.material),
      mesh_(std::make_shared<Mesh>()) {}
SkidMarks::~SkidMarks() = default;

int SkidMarks::addSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (maxMarks <= 0) return -1;
    // True on the first call, after clear() and when maxMarks was changed. All marks are dropped
    // then, so the caller's index no longer points at its strip and a new one starts.
    if (static_cast<int>(marks_.size()) != maxMarks) {
        marks_.assign(static_cast<size_t>(maxMarks), Mark{});
        next_ = count_ = 0;
        lastIndex = -1;
    }
    Vec3 n = normal.normalized();
    if (n.sqrMagnitude() == 0) n = Vec3::up();
    const Mark* prev = (lastIndex >= 0 && lastIndex < maxMarks && marks_[lastIndex].used)
                           ? &marks_[lastIndex]
                           : nullptr;
    // Handing back the same index lets the caller keep passing it, so the strip goes on from that
    // mark once the wheel has moved far enough.
    if (prev && distance(prev->pos, pos) < minDistance) return lastIndex;

    Mark m;
    m.pos = pos + n * groundOffset;
    m.normal = n;
    m.intensity = std::clamp(intensity, 0.0f, 1.0f);
    m.time = Time::time();
    m.used = true;
    m.prev = prev ? lastIndex : -1;
    Vec3 dir = prev ? (m.pos - prev->pos) : Vec3::forward();
    // Half-width vector across the strip, at right angles to travel and normal; a width of 0.3
    // gives 0.15 to each side. The cross product is zero when the travel runs along the normal,
    // hence the fallback.
    Vec3 left = cross(dir, n).normalized();
    if (left.sqrMagnitude() == 0) left = Vec3::right();
    m.left = left * (markWidth * 0.5f);

    const int index = next_;
    // A reused slot breaks every strip that continued from the old mark there.
    for (Mark& other : marks_)
        if (other.prev == index) other.prev = -1;
    marks_[index] = m;
    // Once the buffer is full, next_ points at the oldest mark, which the next call overwrites;
    // count_ then stays at maxMarks.
    next_ = (next_ + 1) % maxMarks;
    count_ = std::min(count_ + 1, maxMarks);
    dirty_ = true;
    return index;
}

void SkidMarks::clear() {
    marks_.clear();
    next_ = count_ = 0;
    dirty_ = true;
}

float SkidMarks::alphaOf(const Mark& m, float now) const {
    float age = now - m.time;
    // With a delay of 20 and a duration of 10, a mark aged 25 has fade 0.5; at full intensity and
    // a colour alpha of 0.8 that gives 0.4. A duration of zero or less cuts off at the delay
    // instead of dividing by it.
    float fade = fadeDuration > 0 ? 1 - std::clamp((age - fadeDelay) / fadeDuration, 0.0f, 1.0f)
                                  : (age < fadeDelay ? 1.0f : 0.0f);
    return color.a * m.intensity * fade;
}

void SkidMarks::lateUpdate() {
    // Fading marks change their colour over time; refresh a few times a second.
    const float now = Time::time();
    // Only sets the flag; the rebuild itself waits until mesh() is called, so marks that nobody
    // draws cost no rebuild.
    if (count_ > 0 && now - lastRebuild_ > 0.25f) {
        for (const Mark& m : marks_)
            if (m.used && now - m.time > fadeDelay) {
                dirty_ = true;
                break;
            }
    }
}

const std::shared_ptr<Mesh>& SkidMarks::mesh() {
    if (dirty_) rebuild();
    return mesh_;
}

void SkidMarks::rebuild() {
    dirty_ = false;
    const float now = Time::time();
    lastRebuild_ = now;
    Mesh& mesh = *mesh_;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.submeshes.assign(1, {});
    auto& idx = mesh.submeshes[0];
    for (const Mark& m : marks_) {
        // The first mark of a strip has no quad of its own and only serves as the start of the
        // next one: three linked marks make two quads.
        if (!m.used || m.prev < 0) continue;
        const Mark& p = marks_[m.prev];
        float a1 = alphaOf(m, now), a0 = alphaOf(p, now);
        // Skipped only when both ends are invisible; with one end still showing, the quad blends
        // between the two alphas.
        if (a0 <= 0 && a1 <= 0) continue;
        uint32_t base = static_cast<uint32_t>(mesh.positions.size());
        // Quad from the previous mark to this one, clockwise seen from above.
        Vec3 pts[4] = {p.pos - p.left, p.pos + p.left, m.pos + m.left, m.pos - m.left};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        float alphas[4] = {a0, a0, a1, a1};
        Vec3 ns[4] = {p.normal, p.normal, m.normal, m.normal};
        for (int k = 0; k < 4; ++k) {
            mesh.positions.push_back(pts[k]);
            mesh.normals.push_back(ns[k]);
            mesh.uvs.push_back(uvs[k]);
            mesh.colors.push_back(Color(color.r, color.g, color.b, alphas[k]));
        }
        // Face up whichever way the strip runs.
        Vec3 fn = cross(pts[1] - pts[0], pts[2] - pts[0]);
        // The normal of the first triangle decides the winding: if it points against the ground
        // normal, both triangles get their last two indices swapped.
        if (dot(fn, m.normal) >= 0)
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            idx.insert(idx.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh.touch();
}

}  // namespace mc
