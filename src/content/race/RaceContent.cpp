// RaceContent: the table from resource path to builder.
#include "content/race/RaceContent.h"
#include <memory>
#include "content/race/CircuitBuilder.h"
#include "content/race/GearSprites.h"
#include "content/race/RaceCarBuilder.h"
#include "content/race/RaceCarSpec.h"
#include "content/race/RaceMaterials.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {
// Ties each resource path of the race to the code that makes it. Registration hands Resources one
// closure per world, car and gear image, and each closure builds its asset when called. The car
// closures share one list of specs, read by the first of them to run.
const std::vector<RaceCarSpec>& specs() {
    // Read once and kept until the program ends; later changes to the car file have no effect on
    // it.
    static const std::vector<RaceCarSpec> s = RaceCarSpec::load();
    return s;
}
}  // namespace

// Built on the first call. A resource added to the registration below must be added here too,
// since the two lists are kept by hand.
const std::vector<std::string>& raceResourcePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = {CircuitBuilder::kWorldPath, RaceMaterials::kVertexLit,
                                      RaceMaterials::kPaint,      RaceMaterials::kGlass,
                                      RaceMaterials::kGlow,       RaceMaterials::kStartRed,
                                      RaceMaterials::kStartGreen, RaceMaterials::kStartLamp};
        for (int i = 0; i < RaceCarSpec::kCount; ++i) p.push_back(RaceCarBuilder::path(i));
        for (int g = 0; g < GearSprites::kCount; ++g) p.push_back(GearSprites::path(g));
        return p;
    }();
    return paths;
}

void registerRaceContent() {
    RaceMaterials::registerAll();
    Resources::registerAsset(CircuitBuilder::kWorldPath, []() -> std::shared_ptr<Asset> {
        return std::make_shared<Template>(CircuitBuilder::build());
    });
    // The index is captured by value because the closure outlives the loop variable.
    for (int i = 0; i < RaceCarSpec::kCount; ++i)
        Resources::registerAsset(RaceCarBuilder::path(i), [i]() -> std::shared_ptr<Asset> {
            return std::make_shared<Template>(RaceCarBuilder::build(specs()[i]));
        });
    for (int g = 0; g < GearSprites::kCount; ++g)
        Resources::registerAsset(GearSprites::path(g), [g]() -> std::shared_ptr<Asset> {
            return GearSprites::make(g);
        });
}

}  // namespace mc
