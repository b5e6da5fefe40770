// Fuzzes the city's layout and placement readers: the input is the layout text, a NUL byte, then
// the placement text. Any input reads without a crash, and every value that comes out lies in
// its allowed range (a bad value kept its default).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include "content/city/CityParams.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace {

bool inRect(const mc::CityRect& r) {
    return r.min.x < r.max.x && r.min.y < r.max.y && r.min.x >= -5000 && r.max.x <= 5000 &&
           r.min.y >= -5000 && r.max.y <= 5000;
}

bool inWorld(mc::Vec3 v) {
    return v.x >= -5000 && v.x <= 5000 && v.y >= -5000 && v.y <= 5000 && v.z >= -5000 &&
           v.z <= 5000;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mc::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mc::Log::clear();
    std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t split = all.find('\0');
    std::string_view layout = all.substr(0, split);
    std::string_view placements = split == std::string_view::npos ? "" : all.substr(split + 1);
    const mc::JsonReader l("city/layout.json", layout);
    const mc::JsonReader p("city/placements.json", placements);
    const mc::CityParams c = mc::CityParams::fromReaders(l, p);
    bool ok = c.blocksX >= 2 && c.blocksX <= 16 && c.blocksZ >= 2 && c.blocksZ <= 16 &&
              c.blockPitch >= 60 && c.blockPitch <= 200 && c.chunkBlocks >= 1 && c.cashGroup >= 1 &&
              c.lampSpacing >= 8 && c.offroadResolution >= 9 && c.offroadResolution <= 257 &&
              inRect(c.port) && inRect(c.airport) && inRect(c.offroad) && inRect(c.water) &&
              c.trafficSpawnMin <= c.trafficSpawnMax &&
              c.specialBlockIndex.size() == c.specialBlockKind.size() &&
              inWorld(c.carStart.position);
    for (const auto& [bx, bz] : c.specialBlockIndex)
        ok = ok && bx >= 0 && bz >= 0 && bx < 16 && bz < 16;
    for (const mc::CityPlaced& d : c.diamonds) ok = ok && inWorld(d.position);
    for (const mc::CityPlaced& r : c.ramps) ok = ok && r.size.x > 0 && r.size.x <= 1000;
    if (!ok) std::abort();
    return 0;
}
