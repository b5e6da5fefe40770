// Test fixture: a clean engine, an in-memory profile store and a tiny car template registered
// under the real resource paths ("CarPrefabs/<id>_Car", shared materials, head light, camera).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include "content/bikes/BikeMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Projector.h"
#include "platform/render/Texture.h"
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/FrontLens.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "platform/core/TweenPlayer.h"

namespace mc {

using StockSetter = std::function<void(StockCarProperties&)>;

// Creates a node under parent and sets its position in the parent's own space, so the offsets used
// by buildTinyCar hold wherever the finished car is placed. Without the third argument the node
// sits at the parent's origin.
inline Node* child(Node* parent, const char* name, Vec3 local = {}) {
    Node* n = Node::create(name, parent);
    n->transform().setLocalPosition(local);
    return n;
}

// A car template with everything assembly reads: stock data, keeper, parts anchor with four
// wheel anchors, five light groups, a blob-shadow projector, a caliper, wheel colliders.
inline Node* buildTinyCar(const std::string& id, const StockSetter& stock) {
    Node* root = Node::createTemplate(id + "_Car");
    auto* s = root->addComponent<StockCarProperties>();
    s->carID = id;
    // An empty std::function tests false and throws when called, so cars registered without a
    // setter skip this and keep the component's defaults. The setter runs after carID is set and
    // could therefore overwrite it.
    if (stock) stock(*s);
    // Looked up by this exact name: the assembly test expects the chase camera's target to be the
    // node that findDeep("c") returns.
    child(root, "c", {0, 1, 0});
    Node* body = child(root, "Body");
    // The two x offsets differ in sign and size (0.25 and -0.15), so a mix-up of
    // stockFrontPositionX and stockRearPositionX shows in the assembly test.
    Node* front = child(root, "FrontWheel", {0.25f, 0.3f, 1.2f});
    Node* rear = child(root, "RearWheel", {-0.15f, 0.3f, -1.1f});
    front->addComponent<WheelCollider>();
    rear->addComponent<WheelCollider>();
    auto* vc = root->addComponent<VehicleController>();
    vc->chassis = body;
    vc->frontWheelCollider = front->getComponent<WheelCollider>();
    vc->rearWheelCollider = rear->getComponent<WheelCollider>();

    Node* parts = child(root, "partsParentPosition");
    // A part already under the anchor, so that a test can see its layer change to 9 during
    // assembly.
    child(parts, "Fairing");
    auto* pk = root->addComponent<PartKeeperSimple>();
    pk->partsParentPosition = parts;
    // The anchors hang below the parts anchor, so they move with it when the body is lifted. The
    // stance tests find "FL" by name, and the assembly test expects four entries.
    for (const char* w : {"FL", "FR", "RL", "RR"}) pk->wheelPositions.emplace_back(child(parts, w));

    auto* lights = root->addComponent<LensFlaresArray>();
    Node* group = child(root, "Lights");
    lights->brakelights = child(group, "brakelights");
    lights->headlights = child(group, "headlights");
    lights->reverselights = child(group, "reverselights");
    lights->indicators = child(group, "indicators");
    lights->backlights = child(group, "backlights");
    Node* flare = child(lights->headlights.get(), "HeadFlare", {0.3f, 0.8f, 1.5f});
    flare->addComponent<LensFlare>();
    flare->addComponent<FrontLens>();

    auto* keeper = root->addComponent<CarKeeper>();
    // Height 2 and size 2.0 are the base for the LED test's figures: the under-glow ends up 0.1
    // lower and 1.15 times as large.
    Node* shadow = child(root, "shadowProjector", {0, 2, 0});
    shadow->addComponent<Projector>()->orthographicSize = 2.0f;
    keeper->shadowProjector = shadow;
    keeper->insideCameraTransform = child(root, "insideCameraTransform");
    keeper->hoodCameraTransform = child(root, "hoodCameraTransform");
    // Both camera nodes start inactive. The assembly test can then tell from an active
    // insideCameraTransform that building the car switched it on.
    keeper->insideCameraTransform->setActive(false);
    keeper->hoodCameraTransform->setActive(false);
    keeper->frontSteerParent = child(root, "frontSteerParent");
    // The tag matters as well as the name: the assembly test expects TheManager::calipers not to
    // be empty once this car is built.
    child(root, "Caliper")->setTag("caliper");
    return root;
}

// Wraps a node builder in an asset loader. The builder is copied into the loader, so it may be a
// temporary lambda at the call site, and each run of the loader builds a separate node tree.
inline void registerTemplate(const std::string& path, std::function<Node*()> build) {
    Resources::registerAsset(
        path, [build]() -> std::shared_ptr<Asset> { return std::make_shared<Template>(build()); });
}

// Gives each test its own ProfileStore, since gtest constructs a new fixture object per test.
// TheManager keeps its state in static members that outlive that object, so SetUp clears the
// current car, player and level by hand. Tests add the cars they need with registerCar before
// calling code that looks for a template.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::clear();
        // The active store is a plain pointer to this fixture's member, so TearDown has to detach
        // it before the fixture is destroyed.
        ProfileStore::setActive(&store);
        TheManager::currentCarID.clear();
        TheManager::currentPlayerName.clear();
        TheManager::currentCarLevel = 0;
        for (const std::string& m : BikeMaterials::sharedNames())
            Resources::registerAsset("CarMaterials/" + m, [] { return std::make_shared<Material>(); });
        // Only these two ids get a brake light material. The fallback test depends on "777" having
        // none.
        for (const char* id : {"010", "040"})
            Resources::registerAsset(std::string("BrakeLightMaterials/") + id,
                                     [] { return std::make_shared<Material>(); });
        // Two separate textures are enough, because the vinyl test compares them by identity and
        // not by content.
        for (const char* v : {"Vinyls/Camouflage/000", "Vinyls/Camouflage/011"})
            Resources::registerAsset(v, [] { return std::make_shared<Texture>(2, 2); });
        registerTemplate("Misc/HeadLight", [] {
            Node* n = Node::createTemplate("HeadLight");
            n->addComponent<Light>()->type = Light::Type::Spot;
            return n;
        });
        registerTemplate("DrvCamera", [] {
            Node* n = Node::createTemplate("DrvCamera");
            n->addComponent<VehicleCamera>();
            return n;
        });
        // Only "010" has simple parts, so a test that expects carPartsSimple has to build that
        // car.
        registerTemplate("CarPartsSimple/010_PartsSimple", [] {
            Node* n = Node::createTemplate("010_PartsSimple");
            auto* pk = n->addComponent<PartKeeperSimple>();
            pk->partsParentPosition = child(n, "partsParentPosition");
            return n;
        });
    }
    void TearDown() override {
        Engine::resetAll();
        ProfileStore::setActive(nullptr);
    }

    // Uses the path that TheManager itself computes, so the fixture and the code under test agree
    // on where a car lives. The id and the setter are captured by value because the loader can run
    // after this call has returned.
    void registerCar(const std::string& id, StockSetter stock = {}) {
        registerTemplate(TheManager::carTemplatePath(id),
                         [id, stock] { return buildTinyCar(id, stock); });
    }
    // The default lies away from the origin, so a car that ignored its placement would be noticed.
    Node* placement(Vec3 at = {10, 0, 5}) {
        Node* n = Node::create("carPrefabPosition");
        n->transform().setPosition(at);
        return n;
    }

    ProfileStore store;
};

}  // namespace mc
