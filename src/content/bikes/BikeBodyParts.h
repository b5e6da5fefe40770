// BikeBodyParts: the selectable spoilers (tail pieces) and hoods (screens and cowls) of a bike,
// as templates "CarParts/<id>/Spoilers/<partNo>" and "CarParts/<id>/Hoods/<partNo>" carrying
// PartProperties. They are modelled in bike space, to sit on the bike's parts anchor.
#pragma once
#include <memory>

namespace mc {

class Mesh;
class Node;
struct BikeSpec;
struct BikePartEntry;

class BikeBodyParts {
public:
    // variant: position of the part in the bike's list (0, 1, 2 ...).
    static std::shared_ptr<Mesh> spoilerMesh(const BikeSpec& spec, int variant);
    static std::shared_ptr<Mesh> hoodMesh(const BikeSpec& spec, int variant);
    static Node* spoiler(const BikeSpec& spec, const BikePartEntry& part, int variant);
    static Node* hood(const BikeSpec& spec, const BikePartEntry& part, int variant);
};

}  // namespace mc
