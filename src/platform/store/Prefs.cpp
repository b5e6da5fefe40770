// Prefs: the game's view of the active profile store (kinds' empty values for missing keys,
// colours and float arrays as Base64 text).
#include "platform/store/Prefs.h"

#include <cmath>
#include <cstdio>
#include "platform/core/Log.h"
#include "platform/store/FloatArrayCodec.h"
#include "platform/store/PrefRanges.h"
#include "platform/store/ProfileStore.h"

namespace mc {
namespace {

// Turns typed reads and writes into entries of the active ProfileStore, which is looked up afresh
// on each call, so a newly installed store takes effect at once. Reads check the stored kind and
// use the caller's default on a mismatch; float writes must first pass refusal(), and float reads
// apply the same range through inRange(). Colours and float arrays go through FloatArrayCodec and
// are stored as strings, so kind() reports String for them.
bool inRange(std::string_view key, float v) {
    const PrefRanges::Range* r = PrefRanges::find(key);
    return std::isfinite(v) && (!r || (v >= r->lo && v <= r->hi));
}

std::string number(float v) {
    char buf[32];
    // %g keeps six significant digits (1234567 gives 1.23457e+06), which is enough for the log
    // messages this text is used in.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Why v may not be stored under key ("" when it may).
std::string refusal(std::string_view key, float v) {
    // This test must come first: every comparison with NaN is false, so NaN would pass the range
    // check below.
    if (!std::isfinite(v)) return "not a finite number";
    const PrefRanges::Range* r = PrefRanges::find(key);
    if (!r) return {};
    if (v < r->lo || v > r->hi) return "outside " + number(r->lo) + " to " + number(r->hi);
    // A stored value that is itself out of range does not block a save. With a range of 0 to 100,
    // a stored 50 refuses 40, but a stored 500 lets 40 replace it; an equal value passes.
    if (r->neverLower)
        if (const auto* e = ProfileStore::active().find(key);
            e && e->kind == PrefKind::Float && inRange(key, e->f) && v < e->f)
            return "lower than the stored " + number(e->f) + ", and it only grows";
    return {};
}

}  // namespace

int32_t Prefs::getInt(std::string_view key, int32_t def) {
    const auto* e = ProfileStore::active().find(key);
    // Kinds are not converted: a key saved as a float reads as def here.
    return e && e->kind == PrefKind::Int ? e->i : def;
}

float Prefs::getFloat(std::string_view key, float def) {
    const auto* e = ProfileStore::active().find(key);
    return e && e->kind == PrefKind::Float && inRange(key, e->f) ? e->f : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) {
    const auto* e = ProfileStore::active().find(key);
    return e && e->kind == PrefKind::String ? e->s : std::string(def);
}

void Prefs::setInt(std::string_view key, int32_t v) {
    ProfileStore::active().set(key, {PrefKind::Int, v, 0, {}});
}

void Prefs::setFloat(std::string_view key, float v) {
    if (const std::string why = refusal(key, v); !why.empty()) {
        Log::info("Prefs: refused " + std::string(key) + " = " + number(v) + " (" + why +
                  "); the stored value is kept");
        return;
    }
    ProfileStore::active().set(key, {PrefKind::Float, 0, v, {}});
}

void Prefs::setString(std::string_view key, std::string_view v) {
    ProfileStore::active().set(key, {PrefKind::String, 0, 0, std::string(v)});
}

bool Prefs::hasKey(std::string_view key) { return ProfileStore::active().find(key) != nullptr; }

PrefKind Prefs::kind(std::string_view key) {
    const auto* e = ProfileStore::active().find(key);
    return e ? e->kind : PrefKind::None;
}

void Prefs::deleteKey(std::string_view key) { ProfileStore::active().erase(key); }

void Prefs::deleteAll() { ProfileStore::active().eraseAll(); }

void Prefs::flush() { ProfileStore::active().commit(); }

std::vector<std::string> Prefs::keys() { return ProfileStore::active().keys(); }

void Prefs::setColor(std::string_view key, Color c) {
    setString(key, FloatArrayCodec::encodeColor(c));
}

Color Prefs::getColor(std::string_view key) { return FloatArrayCodec::decodeColor(getString(key)); }

void Prefs::setFloatArray(std::string_view key, const std::vector<float>& v) {
    setString(key, FloatArrayCodec::encode(v));
}

std::vector<float> Prefs::getFloatArray(std::string_view key) {
    std::vector<float> v;
    if (!FloatArrayCodec::decode(getString(key), v)) return {};
    // The codec lets non-finite floats through; zeroing them here keeps the array's length and the
    // positions of its other values. decodeFloatArray() returns them unchanged.
    for (float& f : v)
        if (!std::isfinite(f)) f = 0.0f;
    return v;
}

std::string Prefs::encodeFloatArray(const std::vector<float>& v) {
    return FloatArrayCodec::encode(v);
}

bool Prefs::decodeFloatArray(std::string_view text, std::vector<float>& out) {
    return FloatArrayCodec::decode(text, out);
}

}  // namespace mc
