// CityNodes: small helpers shared by the world builders: a node with a merged mesh, a trigger
// volume with a tag, a static box collider and the shared city materials by resource path.
#pragma once
#include <memory>
#include <string>
#include "platform/core/Vec.h"

namespace mc {

class Node;
class Mesh;
class Material;
class PhysicsMaterial;

class CityNodes {
public:
    static Node* child(Node* parent, std::string name, Vec3 pos = {}, float yaw = 0);
    static Node* meshNode(Node* parent, std::string name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, bool shadows = true);
    static Node* trigger(Node* parent, std::string name, std::string tag, Vec3 pos, Vec3 size,
                         float yaw = 0);
    // An interactive volume: calls the named operations when the car enters / leaves it.
    static Node* interactive(Node* parent, std::string name, Vec3 pos, Vec3 size,
                             std::string enterOp, std::string exitOp);
    // A street or flood light: a warm spot light at pos shining straight down (the renderer
    // uses the nearest few, so the road under every lamp near the camera gets its pool).
    static Node* streetLight(Node* parent, Vec3 pos, float range, float intensity);
    static void boxCollider(Node* node, Vec3 center, Vec3 size,
                            std::shared_ptr<PhysicsMaterial> mat = nullptr);
    static std::shared_ptr<Material> material(const char* path);
    static std::shared_ptr<PhysicsMaterial> surface(const char* path);
};

// Resource paths of the shared city materials (registered by CityContent).
namespace citypath {
constexpr const char* kBuildingMaterial = "Misc/MainBuildingMaterial";
constexpr const char* kAtlasDay = "Misc/MainBuildingAtlasDay";
constexpr const char* kAtlasNight = "Misc/MainBuildingAtlasNight";
constexpr const char* kVertexLit = "City/Materials/VertexLit";
constexpr const char* kNightGlow = "City/Materials/NightGlow";
constexpr const char* kLightPool = "City/Materials/LightPool";
constexpr const char* kWater = "City/Materials/Water";
constexpr const char* kPickup = "City/Materials/Pickup";
constexpr const char* kDirtRoad = "Misc/DirtRoadMaterial";
constexpr const char* kTerrainSurface = "Misc/OffroadTerrainMaterial";
constexpr const char* kAsphaltSurface = "Misc/AsphaltMaterial";
constexpr const char* kWorld = "World/Freeroam";
constexpr const char* kOffroad = "Misc/OffroadParent";
constexpr const char* kCash = "CashParents/0";
constexpr const char* kSpawner = "Misc/TrafficSpawner";
constexpr const char* kTrafficCars = "Misc/TrafficCars";
constexpr const char* kBrokenCrate = "Misc/BrokenCrate";
}  // namespace citypath

}  // namespace mc
