// The profile store as the game sees it: ints, floats and strings by key, with the kinds' empty
// values for missing keys, plus colours and float arrays stored as Base64 text. Reads come from
// memory; writes are committed in one transaction at the end of the frame and at every flush.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Color.h"

namespace mc {

enum class PrefKind : uint8_t { None, Int, Float, String };

class Prefs {
public:
    static int32_t getInt(std::string_view key, int32_t def = 0);
    // A stored value that is not finite or outside the key's range (PrefRanges) reads as def.
    static float getFloat(std::string_view key, float def = 0.0f);
    static std::string getString(std::string_view key, std::string_view def = "");
    static void setInt(std::string_view key, int32_t v);
    // Refuses (keeps the stored value, logs why) a value that is not finite, outside the key's
    // range, or lower than the stored one for a key that only grows.
    static void setFloat(std::string_view key, float v);
    static void setString(std::string_view key, std::string_view v);
    static bool hasKey(std::string_view key);
    static PrefKind kind(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Commits pending writes now.
    static void flush();
    static std::vector<std::string> keys();

    // Colours: Base64 of a 17-byte block (kind byte 0, then four little-endian floats r g b a).
    // Anything else reads as (0, 0, 0, 0).
    static void setColor(std::string_view key, Color c);
    static Color getColor(std::string_view key);
    static void setFloatArray(std::string_view key, const std::vector<float>& v);
    static std::vector<float> getFloatArray(std::string_view key);  // empty when unreadable
    static std::string encodeFloatArray(const std::vector<float>& v);
    static bool decodeFloatArray(std::string_view text, std::vector<float>& out);
};

}  // namespace mc
