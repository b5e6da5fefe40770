// TheManager: building cars: the drivable car of the free-roam scene, the menu car, the stored
// configuration of the current car, the camera rig, the car template copy and its body parts.
#include <algorithm>
#include <utility>
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/Joint.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Projector.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/FrontLens.h"
#include "profile/LayerEditor.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/RearLensFlare.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {
namespace {

// Builds the current car from stored ids, resource templates and scene nodes. The driving path
// reads the configuration, makes the camera rig, makes the car and wires the two together, then
// adds body parts, performance and stance; the menu path stops at a simple parts model. The steps
// pass their results on through TheManager's handles, such as carObject, drv_controller and
// currentPartKeeperSimple, so a step reads what an earlier one stored and their order matters. A
// missing template or component leaves a handle empty, which is why handles are tested before use.
constexpr int kPartsLayer = 9;
constexpr const char* kFallbackCarID = "010";

// Searches by type name and returns the first match, or null when no visited node carries one. The
// visitor returns false on a hit; walking on would overwrite found with the next node's result.
Component* findComponentByType(Node* root, std::string_view typeName) {
    Component* found = nullptr;
    root->visit(true, [&](const Node& n) {
        found = n.getComponentByTypeName(typeName);
        return found == nullptr;
    });
    return found;
}

void setShown(const Handle<Node>& group, bool shown) {
    if (Node* n = group.get()) n->setActive(shown);
}

Node* makeAnchor(const char* name, Node* parent, Vec3 local) {
    Node* n = Node::create(name, parent);
    n->transform().setLocalPosition(local);
    n->transform().setLocalRotation(Quat::identity());
    return n;
}

}  // namespace

// The order follows from what the steps need: GetMaterials supplies carLedMat to
// InstantiateBodyParts, the stored id picks the template, and the camera rig must exist before
// InstantiateCarPrefab gives it its target. Without a car the method stops early, leaving the
// camera rig in place.
void TheManager::CreateCarForGamePlay(Node* carPrefabPosition) {
    GetMaterials();
    GetCurrentCarValues(true);
    InstantiateDrvCamera();
    InstantiateCarPrefab(carPrefabPosition);
    Node* car = carObject.get();
    if (!car) return;
    InstantiateBodyParts(false);
    SetCarPerformance();

    // InstantiateCarPrefab builds the car unrotated and places its attachments in world space, so
    // the start heading is applied only now; the attached children turn with the car.
    if (Node* start = carStartTransform.get()) {
        const Quat rot = start->transform().rotation();
        car->transform().setRotation(rot);
        if (VehicleCamera* cam = drv_camera.get()) cam->node()->transform().setRotation(rot);
    }
    if (VehicleController* c = drv_controller.get()) {
        if (WheelCollider* w = c->frontWheelCollider.get())
            stockFrontPositionX = w->transform().localPosition().x;
        if (WheelCollider* w = c->rearWheelCollider.get())
            stockRearPositionX = w->transform().localPosition().x;
    }

    CarKeeper* keeper = carKeeper.get();
    Node* anchorParent = currentPartsPosition.get() ? currentPartsPosition.get() : car;
    Node* head = makeAnchor("headLensPivot", anchorParent, {0, 1, 4.5f});
    Node* rear = makeAnchor("rearLensPivot", anchorParent, {0, 1, -4.5f});
    if (keeper) {
        keeper->headLensPivot = head;
        keeper->rearLensPivot = rear;
    }
    FrontLens::pivot = head;
    RearLensFlare::pivot = rear;

    const StockCarProperties* keeperStock =
        keeper ? keeper->node()->getComponent<StockCarProperties>() : nullptr;
    currentHeadLensFlareStrenght = keeperStock ? keeperStock->headLensStrenght : 0.0f;

    // On cars whose head lights turn with the steering, flares and light move under the steer
    // node. InstantiateBodyParts fills headLightsParent, so this must come after it.
    if (keeper && keeper->headLightSteer) {
        if (Node* steer = keeper->frontSteerParent.get()) {
            if (Node* flares = headLensFlares.get()) flares->setParent(steer, true);
            if (Node* light = headLightsParent.get()) light->setParent(steer, true);
        } else {
            Log::missing("frontSteerParent of the car keeper");
        }
    }
    scp = car->getComponentInChildren<StockCarProperties>(true);
    // The stance bought in the garage.
    if (Prefs::hasKey(currentCarID + "CurrentSuspensionHeightValue"))
        SetSuspension(Prefs::getFloat(currentCarID + "CurrentCamberValue"),
                      Prefs::getFloat(currentCarID + "CurrentSuspensionHeightValue"));
}

// With getCar false the id already in currentCarID is used, so a car other than the stored one can
// be shown. InstantiateCarPartsSimple must run before InstantiateBodyParts, which reads the part
// keeper it finds.
void TheManager::CreateCarForMenu(Node* carPartsPosition, bool getCar) {
    GetCurrentCarValues(getCar);
    InstantiateCarPartsSimple(carPartsPosition);
    InstantiateBodyParts(true);
}

void TheManager::GetCurrentCarValues(bool getRealCarValues) {
    if (getRealCarValues) {
        std::string id = storedName("CurrentCarID");
        if (id.empty() || !Resources::exists(carTemplatePath(id))) {
            Log::info("Profile: current car \"" + id + "\" has no template; using car \"" +
                      kFallbackCarID + "\"");
            id = kFallbackCarID;
            Prefs::setString("CurrentCarID", id);
        }
        currentCarID = id;
    }
    const StockCarProperties* stock = stockPropertiesOf(currentCarID);
    currentCarLevel = stock ? stock->requiredLevel : 0;
    // The car's stored configuration, each value under "<car id><key>".
    static const std::pair<std::string*, const char*> kConfiguration[] = {
        {&currentRimType, "CurrentRimType"},
        {&currentRimID, "CurrentRimID"},
        {&currentTireSizeID, "CurrentTireSizeID"},
        {&currentTireType, "CurrentTireType"},
        {&currentHoodID, "CurrentHoodID"},
        {&currentRoofScoopID, "CurrentRoofScoopID"},
        {&currentSpoilerID, "CurrentSpoilerID"},
        {&currentVinylID, "CurrentVinylName"},
        {&currentVinylType, "CurrentVinylType"},
        {&currentWindowStickerID, "CurrentWindowStickerID"},
        {&currentTireSideID, "CurrentTireSideID"}};
    // For car 010 the rim id is read from "010CurrentRimID". A stored value that is not a plain
    // name arrives as an empty string, since some of these values, such as the vinyl's, end up in
    // resource paths.
    for (const auto& [field, key] : kConfiguration) *field = storedName(currentCarID + key);
}

void TheManager::InstantiateDrvCamera() {
    drv_camera.reset();
    const Node* t = Resources::loadTemplate("DrvCamera");
    if (!t) return;
    Node* rig = instantiate(t);
    drv_camera = rig->getComponentInChildren<VehicleCamera>(true);
    if (!drv_camera) Log::missing("VehicleCamera in DrvCamera");
    // The garage's camera distance setting (0.9 to 1.15; a missing value is 1).
    if (VehicleCamera* cam = drv_camera.get()) {
        const float m = Prefs::hasKey("CarViewDistanceMultiplier")
                            ? std::clamp(Prefs::getFloat("CarViewDistanceMultiplier"), 0.9f, 1.15f)
                            : 1.0f;
        // The factor scales the distance of a freshly made rig, so repeated builds do not compound
        // it. A stored 1.3 is clamped to 1.15, turning a distance of 6 into 6.9.
        cam->tpsDistance *= m;
    }
}

// The handles are cleared before the checks, so after a failed build carObject is empty and
// CreateCarForGamePlay stops instead of working on the previous car.
void TheManager::InstantiateCarPrefab(Node* carPosition) {
    carObject.reset();
    drv_controller.reset();
    carCollision.reset();
    carKeeper.reset();
    const Node* t = isPlainName(currentCarID)
                        ? Resources::loadTemplate(carTemplatePath(currentCarID))
                        : nullptr;
    if (!t || !carPosition) {
        if (!carPosition) Log::missing("car placement for " + carTemplatePath(currentCarID));
        return;
    }
    const Vec3 pos = carPosition->transform().position();
    Node* car = instantiate(t, pos, Quat::identity());
    carObject = car;
    drv_controller = car->getComponentInChildren<VehicleController>(true);
    carCollision = findComponentByType(car, "CarCollision");
    carKeeper = car->getComponentInChildren<CarKeeper>(true);
    currentPartKeeperSimple = car->getComponentInChildren<PartKeeperSimple>(true);
    VehicleController* controller = drv_controller.get();

    if (VehicleCamera* cam = drv_camera.get()) {
        cam->playerCar = controller;
        Node* target = car->findDeep("c");
        if (!target) Log::missing("camera target \"c\" on " + car->name());
        cam->target = target;
    }

    // A fresh car starts with only its back lights on; SetActiveLensFlares later switches the
    // brake or reverse group by the controller's direction.
    if (LensFlaresArray* lights = car->getComponentInChildren<LensFlaresArray>(true)) {
        brakeLensFlares = lights->brakelights;
        backLensFlares = lights->backlights;
        reverseLensFlares = lights->reverselights;
        indicatorLensFlares = lights->indicators;
        headLensFlares = lights->headlights;
        setShown(brakeLensFlares, false);
        setShown(backLensFlares, true);
        setShown(reverseLensFlares, false);
        setShown(indicatorLensFlares, false);
        setShown(headLensFlares, false);
    } else {
        Log::missing("LensFlaresArray on " + car->name());
    }

    nosLightEffectParent = car->findDeep("nosLightEffectParent");
    if (Node* nos = nosLightEffectParent.get())
        nos->setActive(false);
    else
        Log::missing("nitro light group \"nosLightEffectParent\" on " + car->name());

    carStartTransform = carPosition;
    if (CarKeeper* keeper = carKeeper.get()) {
        if (Node* inside = keeper->insideCameraTransform.get()) {
            if (Joint* j = inside->getComponent<Joint>()) {
                j->autoConfigureConnectedAnchor = true;
                if (j->isActiveAndEnabled()) j->rebuild();
            }
            inside->setActive(true);
        }
        if (Node* hood = keeper->hoodCameraTransform.get()) hood->setActive(true);
    }

    if (const Node* sound = Resources::loadTemplate("Misc/OffroadSound")) {
        Node* o = instantiate(sound, pos, Quat::identity(), car);
        offroadAudioSource = o->getComponentInChildren<AudioSource>(true);
        o->setActive(false);
    }

    if (const Node* sand = Resources::loadTemplate("Misc/DrvWheelSandDefault")) {
        Vec3 at = pos;
        if (controller && controller->rearWheelCollider) {
            const Vec3 rearPos = controller->rearWheelCollider->transform().position();
            // The car is still unrotated here, so world x runs across it: the car's own x combined
            // with the rear wheel's height and z puts the particles on the centre line, level with
            // that wheel. With the car at x 10 and the wheel at {10.8, 0.3, -1.4} the result is
            // {10, 0.3, -1.4}.
            at = {pos.x, rearPos.y, rearPos.z};
        }
        Node* o = instantiate(sand, at, Quat::identity(), car);
        if (controller) controller->setDefaultOffroadParticles(o);
    }

    skidMat = Resources::load<Material>("Misc/SkidMat");
    if (controller) controller->skidMaterial = skidMat;
    // Uses the engine level as last loaded; in the driving build SetCarPerformance reloads the
    // levels and sets the pitch again.
    applyEnginePitch();
}

// Works on the part keeper left by InstantiateCarPrefab or InstantiateCarPartsSimple, so one of
// them runs first. The menu flag skips only the head light; LED, calipers and layers are handled
// either way.
void TheManager::InstantiateBodyParts(bool menu) {
    if (PartKeeperSimple* parts = currentPartKeeperSimple.get()) {
        currentPartsPosition = parts->partsParentPosition;
        currentWheelPositions = parts->wheelPositions;
    } else {
        Log::missing("PartKeeperSimple of the current car");
    }

    if (!menu) {
        Node* flares = headLensFlares.get();
        VehicleController* controller = drv_controller.get();
        const Node* lightTemplate = Resources::loadTemplate("Misc/HeadLight");
        if (lightTemplate && flares && flares->childCount() > 0 && controller) {
            Node* parent = controller->chassis ? controller->chassis.get() : controller->node();
            Node* light = instantiate(lightTemplate, flares->child(0)->transform().position(),
                                      Quat::identity(), parent);
            light->setName("HeadLight");
            headLightsParent = light;
            Vec3 local = light->transform().localPosition();
            // The light was placed at the first flare, which may sit to one side; dropping x
            // centres this single light on its parent. A local {0.6, 0.7, 2} becomes {0, 0.7, 2}.
            light->transform().setLocalPosition({0, local.y, local.z});
            light->transform().setLocalEulerAngles({10, 0, 0});
            headLight = light->getComponentInChildren<Light>(true);
        } else if (lightTemplate) {
            Log::missing(
                "head-light anchor (first child of the head-light group) of the current car");
        }
    }

    CarKeeper* keeper = carKeeper.get();
    if (keeper && Prefs::getInt(currentCarID + "CarLedEnabled") == 1) {
        if (Node* shadow = keeper->shadowProjector.get()) {
            const Vec3 at = shadow->transform().position() - Vec3{0, 0.1f, 0};
            // The shadow projector serves as the model for the glow, so it is copied before it is
            // destroyed. The copy sits 0.1 lower under the same parent and then grows by 15
            // percent: a size of 2 becomes 2.3.
            Node* led = instantiate(shadow, at, shadow->transform().rotation(), shadow->parent());
            led->setName("ledProjector");
            if (Projector* p = led->getComponent<Projector>()) {
                p->orthographicSize *= 1.15f;
                p->material = carLedMat;
            }
            keeper->ledProjector = led;
            destroy(shadow);
            // The LED glow replaces the blob shadow; later code must not reach the old one.
            keeper->shadowProjector.reset();
        }
    }

    // The tag search is not limited to this car's nodes; clearing first keeps entries of an
    // earlier build from piling up.
    calipers.clear();
    for (Node* n : Node::findAllWithTag("caliper")) calipers.emplace_back(n);

    if (Node* parts = currentPartsPosition.get()) {
        LayerEditor* layers = parts->addComponent<LayerEditor>();
        layers->callManually = true;
        layers->layerNo = kPartsLayer;
        layers->SetLayers();
    }
    carInstantiated = true;
}

void TheManager::InstantiateCarPartsSimple(Node* simplePartPosition) {
    carPartsSimple.reset();
    // Cleared before the checks so that a failed load leaves no parts of the previous car for
    // InstantiateBodyParts to pick up.
    currentPartKeeperSimple.reset();
    const std::string path = "CarPartsSimple/" + currentCarID + "_PartsSimple";
    const Node* t = isPlainName(currentCarID) ? Resources::loadTemplate(path) : nullptr;
    if (!t || !simplePartPosition) return;
    Node* parts = instantiate(t, simplePartPosition->transform().position(), Quat::identity());
    carPartsSimple = parts;
    currentPartKeeperSimple = parts->getComponentInChildren<PartKeeperSimple>(true);
}

}  // namespace mc
