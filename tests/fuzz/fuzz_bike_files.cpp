// Fuzzes the bike description reader: any text reads without a crash; a description that is
// taken has a three-character id and every stock value inside its allowed range.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <type_traits>
#include "content/bikes/BikeSpec.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace mc {
namespace {

template <class T, class L>
bool inRange(const T& v, L lo, L hi) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Color>)
        return true;
    else if constexpr (std::is_same_v<T, std::string>)
        return v.size() <= size_t(hi);
    else
        return v >= lo && v <= hi;
}

bool stockInRange(const BikeSpec& s) {
    bool ok = true;
#define MC_CHECK_RANGE(type, name, def, lo, hi) ok = ok && inRange(s.name, lo, hi);
    MC_STOCK_CAR_FIELDS(MC_CHECK_RANGE)
#undef MC_CHECK_RANGE
    return ok;
}

}  // namespace
}  // namespace mc

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mc::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mc::Log::clear();
    const mc::JsonReader reader("bikes/fuzz.json",
                                std::string_view(reinterpret_cast<const char*>(data), size));
    mc::BikeSpec s;
    if (!mc::BikeCatalog::parseBike(reader, s)) return 0;
    bool ok = s.id.size() == 3 && mc::stockInRange(s) && s.look.wheelbase >= 0.5f &&
              s.look.wheelbase <= 3 && s.steerAngle >= 1 && s.maxEngineRPM >= 1000;
    for (const mc::BikePartEntry& e : s.spoilers) ok = ok && e.price >= 0;
    if (!ok) std::abort();
    return 0;
}
