// Registration of the bike content (see BikeContent.h).
#include "content/bikes/BikeContent.h"

#include <memory>
#include "content/bikes/BikeBodyParts.h"
#include "content/bikes/BikeLineupScene.h"
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeMiscContent.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/BikeTemplateBuilder.h"
#include "content/bikes/BikeVisuals.h"
#include "content/bikes/VinylTextures.h"
#include "content/bikes/WheelMeshes.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "profile/PartProperties.h"

namespace mc {

namespace {

// Registers a recipe rather than a finished object. make is copied into the stored function and
// runs when the asset is requested, so nothing it uses may refer to a local variable of the
// caller.
template <class F>
void regTemplate(const std::string& path, F make) {
    Resources::registerAsset(path, [make] { return std::make_shared<Template>(make()); });
}

// Rims and tyres share this builder. The node name is passed separately because a tyre's name
// carries the suffix "_Tire", while its PartProperties keep the plain part number.
Node* wheelPart(const BikePartEntry& part, const std::string& name, std::shared_ptr<Mesh> mesh,
                const std::vector<std::string>& materials) {
    Node* root = Node::createTemplate(name);
    auto* p = root->addComponent<PartProperties>();
    p->partNo = part.partNo;
    p->price = part.price;
    p->name = part.name;
    BikeVisuals::addRenderer(root, std::move(mesh), materials);
    return root;
}

void registerWheels() {
    // The lambdas here capture rim and tire by value, so each holds its own copy of the entry and
    // does not depend on the loop variable later.
    for (const RimEntry& rim : BikeCatalog::rims())
        regTemplate("Wheels/Rims/" + rim.part.partNo, [rim] {
            return wheelPart(rim.part, rim.part.partNo, WheelMeshes::rim(rim.style),
                             {"CarMaterials/rim"});
        });
    for (const BikePartEntry& tire : BikeCatalog::tires())
        regTemplate("Wheels/Tires/Standard/" + tire.partNo + "_Tire", [tire] {
            return wheelPart(tire, tire.partNo + "_Tire", WheelMeshes::tire(tire.partNo),
                             {"CarMaterials/tire_side", "CarMaterials/WheelsLOD"});
        });
}

// The lambdas keep the id and look the spec up when they run, instead of copying it. The result of
// find() is used without a check, so the bike must still be in the catalogue under that id.
void registerBike(const BikeSpec& spec) {
    const std::string id = spec.id;
    regTemplate("CarPrefabs/" + id + "_Car",
                [id] { return BikeTemplateBuilder::buildCar(*BikeCatalog::find(id)); });
    regTemplate("CarPartsSimple/" + id + "_PartsSimple",
                [id] { return BikeTemplateBuilder::buildPartsSimple(*BikeCatalog::find(id)); });
    // The index serves twice: it finds the part again at build time and it is the variant that
    // selects the shape. Reordering a bike's spoilers therefore changes how they look, and the
    // list must not change after registration.
    for (size_t i = 0; i < spec.spoilers.size(); ++i)
        regTemplate("CarParts/" + id + "/Spoilers/" + spec.spoilers[i].partNo, [id, i] {
            const BikeSpec& s = *BikeCatalog::find(id);
            return BikeBodyParts::spoiler(s, s.spoilers[i], static_cast<int>(i));
        });
    for (size_t i = 0; i < spec.hoods.size(); ++i)
        regTemplate("CarParts/" + id + "/Hoods/" + spec.hoods[i].partNo, [id, i] {
            const BikeSpec& s = *BikeCatalog::find(id);
            return BikeBodyParts::hood(s, s.hoods[i], static_cast<int>(i));
        });
}

}  // namespace

std::vector<std::string> bikeIds() {
    std::vector<std::string> ids;
    for (const BikeSpec& b : BikeCatalog::bikes()) ids.push_back(b.id);
    return ids;
}

void addBikeRootDecorator(std::function<void(Node&, const BikeSpec&)> decorator) {
    BikeTemplateBuilder::addRootDecorator(std::move(decorator));
}

// Fills the registries from the catalogue, so a bike added there gets its car, simple parts,
// spoilers and hoods without changes here. The materials need the list of ids because some, such
// as the brake light, are separate for each bike.
void registerBikeContent() {
    BikeMaterials::registerAll(bikeIds());
    VinylTextures::registerAll();
    registerWheels();
    for (const BikeSpec& spec : BikeCatalog::bikes()) registerBike(spec);
    BikeMiscContent::registerAll();
    SceneManager::registerScene("BikeLineup", buildBikeLineupScene);
}

}  // namespace mc
