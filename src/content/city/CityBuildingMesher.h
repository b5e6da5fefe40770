// CityBuildingMesher: appends buildings (atlas-mapped walls in tile-sized pieces, flat, pitched
// or stepped roofs) to a merged mesh that uses the shared building material.
#pragma once

namespace mc {

class MeshBuilder;
struct CityBuilding;
struct Vec2;
struct Vec3;

class CityBuildingMesher {
public:
    static void add(MeshBuilder& b, const CityBuilding& building, int variant);
    // A box with atlas walls (column, row) and a roof tile; used for port sheds and hangars too.
    static void block(MeshBuilder& b, Vec3 base, Vec3 size, int column, int row, int groundColumn);

private:
    static void wall(MeshBuilder& b, Vec3 bottomLeft, Vec3 right, float width, float height,
                     int column, int row, int groundColumn);
    static void roofQuad(MeshBuilder& b, Vec3 a, Vec3 bq, Vec3 c, Vec3 d, int row);
};

}  // namespace mc
