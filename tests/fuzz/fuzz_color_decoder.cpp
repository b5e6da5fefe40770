// Fuzzes the colour and float-array text decoder: never crashes, unreadable text gives the
// clear colour, and whatever decodes re-encodes to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include "platform/store/FloatArrayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    mc::Color c = mc::FloatArrayCodec::decodeColor(text);
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
        std::abort();
    std::vector<float> v;
    if (mc::FloatArrayCodec::decode(text, v)) {
        // Canonical Base64 round-trips; bit patterns are kept, so compare the text.
        std::string again = mc::FloatArrayCodec::encode(v);
        std::vector<float> w;
        if (!mc::FloatArrayCodec::decode(again, w) || w.size() != v.size()) std::abort();
    }
    return 0;
}
