// FloatArrayCodec: the stored text form of float arrays and colours: Base64 (standard alphabet,
// "=" padding) of a block made of the kind byte 0 followed by little-endian IEEE-754 floats.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Color.h"

namespace mc {

class FloatArrayCodec {
public:
    static std::string encode(const std::vector<float>& values);
    // False (and out empty) for invalid Base64, a block that is not the kind byte plus whole
    // floats, or a kind byte other than 0. Non-finite floats decode as they are.
    static bool decode(std::string_view text, std::vector<float>& out);

    static std::string encodeColor(Color c);
    // Exactly four finite floats, else (0, 0, 0, 0).
    static Color decodeColor(std::string_view text);
    // False (out untouched) when text is not a colour.
    static bool decodeColor(std::string_view text, Color& out);

    static std::string base64Encode(const unsigned char* data, size_t size);
    static bool base64Decode(std::string_view text, std::vector<unsigned char>& out);
};

}  // namespace mc
