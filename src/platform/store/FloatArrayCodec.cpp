// Base64 float-array blocks for the profile store (colours and float arrays).
#include "platform/store/FloatArrayCodec.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace mc {
namespace {

// Stores float arrays as Base64 text and reads them back. The encoded block is one kind byte
// followed by four little-endian bytes per float; encode builds it and hands it to base64Encode,
// while decode reverses this and checks the kind and length. Colours take the same path as arrays
// of exactly four floats. Malformed text is reported by a false result.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kArrayKindFloat = 0;

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

void putFloatLE(std::vector<unsigned char>& out, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFF));
}

float getFloatLE(const unsigned char* p) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(p[i]) << (8 * i);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

// Each 3 bytes become 4 characters, and a short last group is filled with '='. A colour block of
// 17 bytes gives (17 + 2) / 3 * 4 = 24 characters, the last one '='.
std::string FloatArrayCodec::base64Encode(const unsigned char* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        uint32_t n = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < size) n |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < size) n |= data[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < size ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < size ? kAlphabet[n & 63] : '=');
    }
    return out;
}

// Strict: whitespace or a length that is not a multiple of 4 fails. Empty text succeeds with no
// bytes. After a failure, out may hold the groups decoded so far.
bool FloatArrayCodec::base64Decode(std::string_view text, std::vector<unsigned char>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the final group; anywhere else '='
            // reaches sextet() and is rejected.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v[k] = 0;
                continue;
            }
            if (pad > 0) return false;  // data after padding
            v[k] = sextet(c);
            if (v[k] < 0) return false;
        }
        uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out.push_back(static_cast<unsigned char>((n >> 16) & 0xFF));
        // One '=' leaves two bytes in the group, two leave one.
        if (pad < 2) out.push_back(static_cast<unsigned char>((n >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n & 0xFF));
    }
    return true;
}

std::string FloatArrayCodec::encode(const std::vector<float>& values) {
    std::vector<unsigned char> block;
    block.reserve(1 + 4 * values.size());
    block.push_back(kArrayKindFloat);
    for (float f : values) putFloatLE(block, f);
    return base64Encode(block.data(), block.size());
}

bool FloatArrayCodec::decode(std::string_view text, std::vector<float>& out) {
    out.clear();
    std::vector<unsigned char> block;
    if (!base64Decode(text, block)) return false;
    // The empty check comes first because it guards both block[0] and the unsigned size() - 1. A
    // lone kind byte is valid and means an empty array.
    if (block.empty() || block[0] != kArrayKindFloat || (block.size() - 1) % 4 != 0) return false;
    const size_t n = (block.size() - 1) / 4;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(getFloatLE(block.data() + 1 + 4 * i));
    return true;
}

std::string FloatArrayCodec::encodeColor(Color c) { return encode({c.r, c.g, c.b, c.a}); }

Color FloatArrayCodec::decodeColor(std::string_view text) {
    Color c = Color::clear();
    // The result can be ignored: on failure c is left untouched, so bad text yields
    // Color::clear().
    decodeColor(text, c);
    return c;
}

// Writes out only once all four values are known to be finite, so NaN or infinity in the text also
// counts as failure.
bool FloatArrayCodec::decodeColor(std::string_view text, Color& out) {
    std::vector<float> v;
    if (!decode(text, v) || v.size() != 4) return false;
    for (float f : v)
        if (!std::isfinite(f)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace mc
