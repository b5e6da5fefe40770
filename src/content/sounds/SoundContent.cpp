// Sound content: the table from resource path to sound recipe, and the looping sound objects.
#include "content/sounds/SoundContent.h"
#include <memory>
#include "content/sounds/SoundRecipes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace mc {

namespace {

// Binds resource paths to sound recipes through one static table. registerSoundContent walks it
// and gives Resources a loader for each path that calls the matching recipe. It then registers two
// looping objects whose loaders fetch their clips back through Resources, so the clip paths they
// name must match rows of the table. soundClipPaths reads the same table, so a new row reaches
// both the registration and the path list.
struct SoundEntry {
    const char* path;
    // A plain function pointer: lambdas without captures convert to it, which lets a row fix a
    // recipe's arguments, as the crash and installPart rows do.
    sounds::Clip (*make)();
};

// Shell sounds live under "Sounds/", game sounds under "Audios/".
const SoundEntry kSounds[] = {
    // Shell.
    {"Sounds/Button", &sounds::buttonClick},
    {"Sounds/BGM", &sounds::menuMusic},
    {"Sounds/Win", &sounds::winSting},
    {"Sounds/Lost", &sounds::loseSting},
    // Event countdown, speed camera, gravity zone.
    {"Audios/Three", &sounds::countdownBeep},
    {"Audios/Two", &sounds::countdownBeep},
    {"Audios/One", &sounds::countdownBeep},
    {"Audios/Go", &sounds::countdownGo},
    {"Audios/SpeedCaptured", &sounds::cameraShutter},
    {"Audios/GravityLoopUp", &sounds::gravityUp},
    {"Audios/GravityDown", &sounds::gravityDown},
    {"Audios/GravityLoop", &sounds::gravityHum},
    // Bikes.
    {"Audios/EngineSport", &sounds::engineSport},
    {"Audios/EngineCruiser", &sounds::engineCruiser},
    {"Audios/EngineScooter", &sounds::engineScooter},
    {"Audios/EngineStart", &sounds::engineStart},
    {"Audios/Skid", &sounds::skid},
    {"Audios/TurboWhistle", &sounds::turboWhistle},
    {"Audios/TurboBlowOff", &sounds::turboBlowOff},
    {"Audios/NitroStart", &sounds::nitroStart},
    {"Audios/NitroLoop", &sounds::nitroLoop},
    {"Audios/Offroad", &sounds::offroadRolling},
    // World.
    {"Audios/Crash", [] { return sounds::crash(1.0f, 171); }},
    {"Audios/SmallCrash", [] { return sounds::crash(0.4f, 173); }},
    {"Audios/BoxImpact", &sounds::boxImpact},
    {"Audios/Explosion", &sounds::explosion},
    {"Audios/Whoosh", &sounds::whoosh},
    {"Audios/Cash", &sounds::cashChime},
    {"Audios/Diamond", &sounds::diamondChime},
    {"Audios/Checkpoint", &sounds::checkpoint},
    {"Audios/LevelUp", &sounds::levelUp},
    {"Audios/FreeroamMusic", &sounds::freeroamMusic},
    // Garage.
    {"Audios/GarageMusic", &sounds::garageMusic},
    {"Audios/CarPurchased", &sounds::carPurchased},
    {"Audios/UpgradeClick", &sounds::upgradeClick},
    {"Audios/SelectorClick", &sounds::selectorClick},
    {"Audios/VisualPaint", &sounds::paintSpray},
    {"Audios/InstallParts/Install1", [] { return sounds::installPart(0); }},
    {"Audios/InstallParts/Install2", [] { return sounds::installPart(1); }},
    {"Audios/InstallParts/Install3", [] { return sounds::installPart(2); }},
};

// A hidden-by-default object carrying one looping source of the clip at clipPath.
void registerLoopObject(const char* path, const char* name, const char* clipPath, float volume) {
    // The loader keeps the name and clipPath pointers, not copies of the text, so callers must
    // pass strings that outlive it, such as literals.
    Resources::registerAsset(path, [name, clipPath, volume]() -> std::shared_ptr<Asset> {
        Node* root = Node::createTemplate(name);
        auto* src = root->addComponent<AudioSource>();
        // Looked up when the loader runs, by the same path string that the table registers.
        src->clip = Resources::load<AudioClip>(clipPath);
        src->loop = true;
        src->playOnAwake = true;
        src->volume = volume;
        src->spatial = false;
        return std::make_shared<Template>(root);
    });
}

}  // namespace

// The list is built on the first call and never changed, so the returned reference stays valid for
// later callers.
const std::vector<std::string>& soundClipPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (const SoundEntry& e : kSounds) p.emplace_back(e.path);
        return p;
    }();
    return paths;
}

void registerSoundContent() {
    for (const SoundEntry& e : kSounds) {
        auto make = e.make;
        // Converting the clip pointer to an Asset pointer needs the full AudioClip type; the
        // recipes header only forward-declares it.
        Resources::registerAsset(e.path, [make]() -> std::shared_ptr<Asset> { return make(); });
    }
    // The car's off-road rolling sound (created hidden at assembly, volume set by the ground)
    // and the no-gravity zone's hum.
    registerLoopObject("Misc/OffroadSound", "OffroadSound", "Audios/Offroad", 0.0f);
    // The hum has an audible volume from the start, while the off-road loop above begins at zero
    // and stays silent until its volume is raised.
    registerLoopObject("Misc/GravitySound", "GravitySound", "Audios/GravityLoop", 0.8f);
}

}  // namespace mc
