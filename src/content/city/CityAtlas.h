// CityAtlas: the day and night texture atlases shared by every building. 8 x 8 tiles of
// 4 floors x 4 bays: rows 0-6 are facade styles (columns 0-5 colour variants, column 6 the
// style's roof, column 7 its ground floor with shop fronts); row 7 holds the garage door.
// At night the walls go dark and a deterministic share of the windows is lit; the night
// atlas alpha marks what glows by itself (lit windows, signs) for the self-illuminated draw.
#pragma once
#include <memory>
#include "platform/core/Vec.h"

namespace mc {

class Texture;

class CityAtlas {
public:
    static constexpr int kTiles = 8;
    static constexpr int kStyles = 7;
    static constexpr int kVariants = 6;
    static constexpr int kRoofColumn = 6;
    static constexpr int kGroundColumn = 7;
    static constexpr int kGarageRow = 7;
    static constexpr float kFloorHeight = 3.2f;  // metres per window row
    static constexpr float kBayWidth = 3.0f;     // metres per window column

    // uv rectangle (min, max) of a tile, inset so mip levels do not bleed.
    static void tileRect(int column, int row, Vec2& uvMin, Vec2& uvMax);
    static std::shared_ptr<Texture> generate(bool night, int size = 1024);
};

}  // namespace mc
