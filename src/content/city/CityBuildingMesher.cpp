// CityBuildingMesher: building walls tiled from the facade atlas (4 floors x 4 bays per tile).
#include "content/city/CityBuildingMesher.h"
#include <algorithm>
#include <cmath>
#include "content/city/CityAtlas.h"
#include "content/city/CityPlan.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

// Appends textured quads to the caller's MeshBuilder and keeps no state of its own. A building
// enters through add, which picks an atlas row and column, has block emit the main box and then
// sets an optional roof form on top. block places four walls and a flat roof around a base point
// at the centre of the footprint. wall cuts each face into pieces of at most one atlas tile,
// because a shared atlas cannot repeat a single tile through its uv coordinates.
void CityBuildingMesher::wall(MeshBuilder& b, Vec3 bl, Vec3 right, float width, float height,
                              int column, int row, int groundColumn) {
    const float tileW = 4 * CityAtlas::kBayWidth, tileH = 4 * CityAtlas::kFloorHeight;
    const Vec3 up = Vec3::up();
    // The 0.01 m slack keeps rounding from adding a sliver strip when the height is a multiple of
    // the 12.8 m tile. A 20 m wall gives strips of 12.8 m and 7.2 m.
    for (float y = 0; y < height - 0.01f; y += tileH) {
        float h = std::min(tileH, height - y);
        // Only the lowest strip can take the ground column; a negative groundColumn keeps the
        // normal facade all the way down.
        int col = (y == 0 && groundColumn >= 0) ? groundColumn : column;
        Vec2 lo, hi;
        CityAtlas::tileRect(col, row, lo, hi);
        for (float x = 0; x < width - 0.01f; x += tileW) {
            float w = std::min(tileW, width - x);
            // A cut piece shows only the matching share of the tile, so windows keep their size: 6
            // m of the 12 m tile uses half of the u range.
            float u1 = lo.x + (hi.x - lo.x) * (w / tileW), v1 = lo.y + (hi.y - lo.y) * (h / tileH);
            Vec3 p = bl + right * x + up * y;
            b.quad(p, p + up * h, p + up * h + right * w, p + right * w, {lo.x, lo.y}, {lo.x, v1},
                   {u1, v1}, {u1, lo.y});
        }
    }
}

void CityBuildingMesher::roofQuad(MeshBuilder& b, Vec3 a, Vec3 bq, Vec3 c, Vec3 d, int row) {
    Vec2 lo, hi;
    CityAtlas::tileRect(CityAtlas::kRoofColumn, row, lo, hi);
    b.quad(a, bq, c, d, {lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y});
}

void CityBuildingMesher::block(MeshBuilder& b, Vec3 base, Vec3 size, int column, int row,
                               int groundColumn) {
    float hx = size.x * 0.5f, hz = size.z * 0.5f, h = size.y;
    Vec3 c = base;
    // Four walls, each seen from outside with its own right-hand direction.
    wall(b, c + Vec3{hx, 0, hz}, {-1, 0, 0}, size.x, h, column, row, groundColumn);   // north (+z)
    wall(b, c + Vec3{-hx, 0, -hz}, {1, 0, 0}, size.x, h, column, row, groundColumn);  // south
    wall(b, c + Vec3{hx, 0, -hz}, {0, 0, 1}, size.z, h, column, row, groundColumn);   // east (+x)
    wall(b, c + Vec3{-hx, 0, hz}, {0, 0, -1}, size.z, h, column, row, groundColumn);  // west
    int roofRow = row == CityAtlas::kGarageRow ? CityAtlas::kGarageRow : row;
    Vec3 t = c + Vec3{0, h, 0};
    // The garage row borrows the roof of style 0; other rows use their own.
    roofQuad(b, t + Vec3{-hx, 0, -hz}, t + Vec3{-hx, 0, hz}, t + Vec3{hx, 0, hz},
             t + Vec3{hx, 0, -hz}, roofRow == CityAtlas::kGarageRow ? 0 : roofRow);
}

void CityBuildingMesher::add(MeshBuilder& b, const CityBuilding& bd, int variant) {
    // Returning here means a garage never gets one of the roof forms below, whatever bd.roof
    // holds.
    if (bd.style >= CityAtlas::kStyles) {  // the garage hall
        block(b, bd.base, bd.size, 0, CityAtlas::kGarageRow, -1);
        return;
    }
    int row = bd.style % CityAtlas::kStyles, col = variant % CityAtlas::kVariants;
    bool shops = bd.size.y > 8;
    block(b, bd.base, bd.size, col, row, shops ? CityAtlas::kGroundColumn : -1);
    Vec3 top = bd.base + Vec3{0, bd.size.y, 0};
    float hx = bd.size.x * 0.5f, hz = bd.size.z * 0.5f;
    switch (bd.roof) {
        case 1:  // stair house / plant room
            // 3.2 m is one window row. The box reaches at most 0.6 of hx and 0.5 of hz from the
            // centre, so it stays inside the roof edge.
            block(b, top + Vec3{hx * 0.3f, 0, -hz * 0.2f},
                  {bd.size.x * 0.3f, 3.2f, bd.size.z * 0.3f}, (col + 1) % CityAtlas::kVariants, row,
                  -1);
            break;
        case 2: {  // pitched roof along the longer side
            // The rise follows the shorter side, which the slopes span: a 12 x 10 m house gets a
            // 3.5 m ridge along x.
            float rise = std::min(bd.size.x, bd.size.z) * 0.35f;
            bool alongX = bd.size.x >= bd.size.z;
            Vec3 ridgeA = top + (alongX ? Vec3{-hx, rise, 0} : Vec3{0, rise, -hz});
            Vec3 ridgeB = top + (alongX ? Vec3{hx, rise, 0} : Vec3{0, rise, hz});
            Vec3 c00 = top + Vec3{-hx, 0, -hz}, c01 = top + Vec3{-hx, 0, hz};
            Vec3 c11 = top + Vec3{hx, 0, hz}, c10 = top + Vec3{hx, 0, -hz};
            int roofRow = (row + 5) % CityAtlas::kStyles;  // terracotta or slate tiles
            Vec2 lo, hi;
            CityAtlas::tileRect(col, row, lo, hi);
            // Both branches start each slope at its lower left corner seen from outside, the same
            // corner order as the walls.
            if (alongX) {
                roofQuad(b, c00, ridgeA, ridgeB, c10, roofRow);
                roofQuad(b, c11, ridgeB, ridgeA, c01, roofRow);
                b.triangle(c01, ridgeA, c00, lo, {lo.x * 0.5f + hi.x * 0.5f, hi.y}, {hi.x, lo.y});
                b.triangle(c10, ridgeB, c11, lo, {lo.x * 0.5f + hi.x * 0.5f, hi.y}, {hi.x, lo.y});
            } else {
                roofQuad(b, c01, ridgeB, ridgeA, c00, roofRow);
                roofQuad(b, c10, ridgeA, ridgeB, c11, roofRow);
                b.triangle(c00, ridgeA, c10, lo, {lo.x * 0.5f + hi.x * 0.5f, hi.y}, {hi.x, lo.y});
                b.triangle(c11, ridgeB, c01, lo, {lo.x * 0.5f + hi.x * 0.5f, hi.y}, {hi.x, lo.y});
            }
            break;
        }
        case 3:  // stepped tower: a narrower top section
            // The height is rounded to whole floors plus one, so no window row is cut: 40 m gives
            // 12 / 3.2 = 3.75, rounded to 4, hence 16 m.
            block(b, top,
                  {bd.size.x * 0.6f, std::round(bd.size.y * 0.3f / 3.2f) * 3.2f + 3.2f,
                   bd.size.z * 0.6f},
                  col, row, -1);
            break;
        default:
            break;
    }
}

}  // namespace mc
