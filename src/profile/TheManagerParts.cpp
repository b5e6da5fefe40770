// TheManager: the shared car materials and the stored paint applied to them, rim scales, brake
// and reversing lights, sounds, repair and nitro requests of the built car.
#include <algorithm>
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/store/Prefs.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/PartKeeperSimple.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {
namespace {

// A shared material, kept cached for the whole run so that the paint last applied to it stays.
std::shared_ptr<Material> sharedMaterial(const std::string& path) {
    auto m = Resources::load<Material>(path);
    if (m) Resources::pin(path);
    return m;
}

}  // namespace

void TheManager::GetMaterials() {
    carMainMaterial = sharedMaterial("CarMaterials/carpaint_main");
    hoodMat = sharedMaterial("CarMaterials/carpaint_hood");
    roofMat = sharedMaterial("CarMaterials/carpaint_roof");
    spoilerMat = sharedMaterial("CarMaterials/carpaint_spoiler");
    caliperMat = sharedMaterial("CarMaterials/caliper");
    windowMat = sharedMaterial("CarMaterials/carpaint_windows");
    sideBackWindowMat = sharedMaterial("CarMaterials/carpaint_windows_sideback");
    rimMat = sharedMaterial("CarMaterials/rim");
    tireSideMat = sharedMaterial("CarMaterials/tire_side");
    // The brake-light material follows the stored current car, not currentCarID; a stored car
    // without one (none stored, or one that no longer exists) falls back to "010" as the car does.
    std::string brakeCar = storedName("CurrentCarID");
    if (brakeCar.empty() || !Resources::exists("BrakeLightMaterials/" + brakeCar)) brakeCar = "010";
    brakeLightMat = sharedMaterial("BrakeLightMaterials/" + brakeCar);
    if (!brakeLightMat) Log::missing("brake-light material BrakeLightMaterials/" + brakeCar);
    diskMat = sharedMaterial("CarMaterials/disk");
    diskMatDiffuse = sharedMaterial("CarMaterials/diskDiffuse");
    wheelsLOD = sharedMaterial("CarMaterials/WheelsLOD");
    carLedMat = sharedMaterial("CarMaterials/carled");
    helmetMat = sharedMaterial("CarMaterials/helmet");
}

void TheManager::SetPartColors() {
    const std::string& id = currentCarID;
    if (Material* body = carMainMaterial.get()) {
        body->setColor(Prefs::getColor(id + "CurrentBodyColor"));
        // A stored vinyl that names no texture (none stored, or one that no longer exists)
        // leaves the body without one.
        std::shared_ptr<Texture> vinyl;
        const std::string vinylPath = "Vinyls/" + currentVinylType + "/" + currentVinylID;
        if (!currentVinylType.empty() && !currentVinylID.empty() && Resources::exists(vinylPath))
            vinyl = Resources::load<Texture>(vinylPath);
        body->setMainTexture(vinyl);
        // A vinyl's tint replaces the body colour (both are the material's main colour).
        if (currentVinylID != "000") body->setColor(Prefs::getColor(id + "CurrentVinylColor"));
        body->setFloat("_Glossiness",
                       Prefs::getFloat(id + "CurrentBodySoftness") * softnessMultiplier);
        body->setFloat("_Metallic", Prefs::getFloat(id + "CurrentBodyMetallic"));
    }
    if (Material* rim = rimMat.get()) {
        rim->setColor(Prefs::getColor(id + "CurrentRimColor"));
        rim->setFloat("_Glossiness", Prefs::getFloat(id + "CurrentRimSoftness"));
        rim->setFloat("_Metallic", Prefs::getFloat(id + "CurrentRimMetallic"));
    }
    // Callipers, hood, roof and spoiler carry their own stored paint, so one bike's parts
    // never keep another's colours through the shared materials.
    const std::pair<Material*, const char*> kParts[] = {{caliperMat.get(), "Caliper"},
                                                        {hoodMat.get(), "Hood"},
                                                        {roofMat.get(), "Roof"},
                                                        {spoilerMat.get(), "Spoiler"}};
    for (const auto& [mat, part] : kParts) {
        if (!mat) continue;
        const std::string key = id + "Current" + part;
        if (Prefs::hasKey(key + "Color")) mat->setColor(Prefs::getColor(key + "Color"));
        if (Prefs::hasKey(key + "Softness"))
            mat->setFloat("_Glossiness", Prefs::getFloat(key + "Softness") * softnessMultiplier);
        mat->setFloat("_Metallic", Prefs::getFloat(key + "Metallic"));
    }
    if (Prefs::getInt(id + "CarLedEnabled") == 1 && carLedMat)
        carLedMat->setColor(Prefs::getColor(id + "CurrentCarLedColor"));
}

float TheManager::CurrentRimSize(std::string_view tireSizeID) {
    struct Row {
        const char* id;
        float scale;
    };
    static constexpr Row kRows[] = {{"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1.0f},
                                    {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}};
    for (const Row& r : kRows)
        if (tireSizeID == r.id) return r.scale;
    return 1.0f;
}

void TheManager::SetBrakeMaterial(float emmissive) {
    if (brakeLightMat) brakeLightMat->setFloat("_Intensity", 2.0f * emmissive);
}

void TheManager::SetActiveLensFlares(bool active) {
    VehicleController* c = drv_controller.get();
    if (!c) return;
    auto show = [](const Handle<Node>& group, bool shown) {
        if (Node* n = group.get()) n->setActive(shown);
    };
    if (c->direction == 1) {
        show(brakeLensFlares, active);
        show(reverseLensFlares, false);
    } else if (c->direction == -1) {
        show(reverseLensFlares, active);
        show(brakeLensFlares, false);
    }
}

void TheManager::EnableCarSounds(bool enabledSources) {
    Node* car = carObject.get();
    if (!car) return;
    for (AudioSource* s : car->getComponentsInChildren<AudioSource>(false))
        s->setEnabled(enabledSources);
    // Sounds the controller makes later follow the same switch.
    if (VehicleController* c = car->getComponentInChildren<VehicleController>(true))
        c->engineSoundsEnabled = enabledSources;
}

void TheManager::RepairCarBody() {
    if (VehicleController* c = drv_controller.get()) c->repairNow = true;
}

void TheManager::RefillNOSTank() {
    if (VehicleController* c = drv_controller.get()) c->nosAmount = maxNosTank;
}

float TheManager::stockCarViewDistance() {
    Node* car = carObject.get();
    const StockCarProperties* s =
        car ? car->getComponentInChildren<StockCarProperties>(true) : nullptr;
    return s ? s->stockCarViewDistance : 0.0f;
}

void TheManager::SetSuspension(float camberValue, float heightValue) {
    // The stance shows on the built car: every wheel collider leans by the camber and its
    // springs' travel follows the ride height relative to the stock height (the stock stance
    // leaves the template's travel as it is; the garage's bikes stand on half of it); the
    // visible wheels lean with the camber and the body rides higher or lower on them.
    VehicleController* c = drv_controller.get();
    Node* car = c ? c->node() : nullptr;
    const StockCarProperties* stock = car ? car->getComponent<StockCarProperties>() : nullptr;
    const Node* tmpl = stock ? Resources::loadTemplate(carTemplatePath(stock->carID)) : nullptr;
    if (!tmpl) return;
    const float camber = std::clamp(camberValue, 0.0f, 30.0f);
    const float rise = std::clamp(heightValue - stock->stockSuspensionHeight, -0.2f, 0.2f);
    const float ratio = std::clamp(
        stock->stockSuspensionHeight > 0 ? heightValue / stock->stockSuspensionHeight : 1.0f, 0.2f,
        2.0f);
    for (auto& w : c->wheelColliders) {
        WheelCollider* wc = w.get();
        const Node* base = wc ? tmpl->findDeep(wc->node()->name()) : nullptr;
        const WheelCollider* baseWheel = base ? base->getComponent<WheelCollider>() : nullptr;
        if (!baseWheel) continue;
        wc->camber = camber;
        wc->suspensionDistance = baseWheel->suspensionDistance * ratio * (menu ? 0.5f : 1.0f);
    }
    // The drawn parts, from their places on the template: the wheel anchors lean, the body
    // rises or sinks.
    const PartKeeperSimple* parts = car->getComponent<PartKeeperSimple>();
    if (!parts) return;
    for (const Handle<Node>& a : parts->wheelPositions) {
        Node* anchor = a.get();
        const Node* rest = anchor ? tmpl->findDeep(anchor->name()) : nullptr;
        if (!rest) continue;
        const Vec3 e = rest->transform().localEulerAngles();
        anchor->transform().setLocalEulerAngles({e.x, e.y, e.z + camber});
    }
    Node* body = parts->partsParentPosition.get();
    if (const Node* rest = body ? tmpl->findDeep(body->name()) : nullptr)
        body->transform().setLocalPosition(rest->transform().localPosition() + Vec3{0, rise, 0});
}

}  // namespace mc
