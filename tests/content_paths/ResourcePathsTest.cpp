// Every resource path that the free-roam game code and the car assembly load resolves to an
// asset of the kind the loader asks for.
#include <string>
#include <vector>
#include "content/misc/MiscContent.h"
#include "content/misc/MiscMarkers.h"
#include "content_paths/ContentFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Texture.h"
#include "platform/vehicle/VehicleController.h"

namespace mc::test {
namespace {

// Selects the typed load that hasKind makes. Surface stands for a PhysicsMaterial, which is why
// Misc/DirtRoadMaterial is listed with it and not with Material, despite its name.
enum class Kind { Template, Material, Texture, Clip, Surface };

// One path with the kind its loader asks for. A path listed under the wrong kind should fail even
// though the asset exists.
struct PathCase {
    std::string path;
    Kind kind;
};

// The table is built once, on the first call, and later calls return a reference to the same
// vector. The paths are written out by hand, so a path newly loaded by the game has to be added
// here to be covered.
const std::vector<PathCase>& gamePaths() {
    static const std::vector<PathCase> cases = [] {
        std::vector<PathCase> c = {
            // Car assembly.
            {"CarPrefabs/010_Car", Kind::Template},
            {"DrvCamera", Kind::Template},
            {"Misc/HeadLight", Kind::Template},
            {"Misc/OffroadSound", Kind::Template},
            {"Misc/DrvWheelSandDefault", Kind::Template},
            {"Misc/SkidMat", Kind::Material},
            {"CarMaterials/carpaint_main", Kind::Material},
            {"CarMaterials/carpaint_hood", Kind::Material},
            {"CarMaterials/carpaint_roof", Kind::Material},
            {"CarMaterials/carpaint_spoiler", Kind::Material},
            {"CarMaterials/carpaint_windows", Kind::Material},
            {"CarMaterials/carpaint_windows_sideback", Kind::Material},
            {"CarMaterials/carled", Kind::Material},
            {"CarMaterials/caliper", Kind::Material},
            {"CarMaterials/disk", Kind::Material},
            {"CarMaterials/diskDiffuse", Kind::Material},
            {"CarMaterials/rim", Kind::Material},
            {"CarMaterials/tire_side", Kind::Material},
            {"CarMaterials/WheelsLOD", Kind::Material},
            {"CarMaterials/helmet", Kind::Material},
            // World set-up and zones.
            {"World/Freeroam", Kind::Template},
            {"CashParents/0", Kind::Template},
            {"Misc/TrafficSpawner", Kind::Template},
            {"Misc/OffroadParent", Kind::Template},
            {"Misc/MainBuildingMaterial", Kind::Material},
            {"Misc/MainBuildingAtlasDay", Kind::Texture},
            {"Misc/MainBuildingAtlasNight", Kind::Texture},
            {"Misc/DirtRoadMaterial", Kind::Surface},
            {"Misc/NavArrow", Kind::Template},
            // Triggers, pickups and effects.
            {"Misc/SpeedBooster", Kind::Template},
            {"Misc/TntEffect", Kind::Template},
            {"Misc/PointBoxRigidbody", Kind::Template},
            {"Misc/AntiBoxRigidbody", Kind::Template},
            {"Misc/EngineCrashedSmoke", Kind::Template},
            {"Misc/GravitySound", Kind::Template},
            {"Misc/BrokenCrate", Kind::Template},
            {"Audios/GravityLoopUp", Kind::Clip},
            {"Audios/GravityDown", Kind::Clip},
            {"Audios/Explosion", Kind::Clip},
            {"Audios/BoxImpact", Kind::Clip},
            {"Audios/FreeroamMusic", Kind::Clip},
            // Events and speed cameras.
            {"Audios/Three", Kind::Clip},
            {"Audios/Two", Kind::Clip},
            {"Audios/One", Kind::Clip},
            {"Audios/Go", Kind::Clip},
            {"Audios/SpeedCaptured", Kind::Clip},
            // Free-roam interface and driving controls.
            {"UI/FreeroamHud", Kind::Template},
            {"UI/FreeroamPause", Kind::Template},
            {"UI/FreeroamFaders", Kind::Template},
            {"UI/ScoreOverlay", Kind::Template},
            {"UI/ArrowsControls", Kind::Template},
            {"UI/SteeringControls", Kind::Template},
            {"UI/TiltControls", Kind::Template},
            {"UI/NitroControls", Kind::Template},
            {"UI/Pedals", Kind::Template},
        };
        // Shop icons come from the list in MiscMarkers, so a new icon name is covered without
        // touching the table. An icon called X is expected as the template Misc/X.
        for (const std::string& icon : MiscMarkers::shopIconNames())
            c.push_back({"Misc/" + icon, Kind::Template});
        return c;
    }();
    return cases;
}

// Loads the path as the given kind and reports whether the result is usable, which for templates
// and textures takes more than a non-null pointer.
bool hasKind(const std::string& path, Kind kind) {
    switch (kind) {
        case Kind::Template: {
            // A template that carries sound sources must give them their clips.
            auto t = Resources::load<Template>(path);
            // A template without a root node counts as missing.
            if (!t || !t->root()) return false;
            // One source without a clip fails the whole template, while a template with no sources
            // passes.
            for (const AudioSource* a : t->root()->getComponentsInChildren<AudioSource>(true))
                if (!a->clip) return false;
            return true;
        }
        case Kind::Material:
            return Resources::load<Material>(path) != nullptr;
        case Kind::Texture: {
            auto t = Resources::load<Texture>(path);
            // A texture that loads but has no pixels is refused as well.
            return t && t->width() > 0 && t->height() > 0;
        }
        case Kind::Clip:
            return Resources::load<AudioClip>(path) != nullptr;
        case Kind::Surface:
            return Resources::load<PhysicsMaterial>(path) != nullptr;
    }
    // Each enumerator returns inside the switch, so this line serves a value outside the enum. A
    // new kind without its own case would end here and fail its paths.
    return false;
}

// The three tests differ in strictness: the game's table and the cars' sounds are checked by kind,
// the misc list only for loading at all.
class ResourcePathsTest : public ContentFixture {};

TEST_F(ResourcePathsTest, EveryPathTheGameLoadsResolves) {
    for (const PathCase& c : gamePaths()) {
        SCOPED_TRACE(c.path);
        // Existence and kind are checked apart, so the output shows whether a path is unknown or
        // resolves to something unusable. Neither check stops the loop, so one run reports every
        // bad path.
        EXPECT_TRUE(Resources::exists(c.path));
        EXPECT_TRUE(hasKind(c.path, c.kind));
    }
}

TEST_F(ResourcePathsTest, EveryCarAsksForRegisteredSounds) {
    const std::vector<std::string> cars = Resources::list("CarPrefabs");
    // Without cars the loop would have nothing to check and the test would pass.
    ASSERT_FALSE(cars.empty());
    for (const std::string& car : cars) {
        const Node* root = Resources::loadTemplate(car);
        // A car without a root or a controller ends the test here, since the code below
        // dereferences both. Later cars then go unchecked until it is mended.
        ASSERT_TRUE(root) << car;
        const auto* vc = root->getComponentInChildren<VehicleController>(true);
        ASSERT_TRUE(vc) << car;
        // The list holds pointers into the controller, so no path is copied. An empty path is
        // skipped and counts as a sound the car does without; a path that is set must load as a
        // clip.
        for (const std::string* clip : {&vc->engineClipPath, &vc->skidClipPath, &vc->turboClipPath,
                                        &vc->nosClipPath, &vc->nosStartClipPath})
            if (!clip->empty()) {
                EXPECT_TRUE(hasKind(*clip, Kind::Clip)) << car << ": " << *clip;
            }
    }
}

TEST_F(ResourcePathsTest, EveryMiscPathLoads) {
    // loadAsset asks for no particular kind, so an entry of the wrong kind still passes here. A
    // path whose kind matters belongs in gamePaths.
    for (const std::string& p : miscResourcePaths())
        EXPECT_NE(Resources::loadAsset(p), nullptr) << p;
}

}  // namespace
}  // namespace mc::test
