// Builds the "BikeLineup" scene (see BikeLineupScene.h). The bikes are held still (kinematic
// bodies, controllers off) so the picture does not change from frame to frame.
#include "content/bikes/BikeLineupScene.h"

#include <memory>
#include "content/bikes/BikeContent.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/LensFlaresArray.h"
#include "profile/StockCarProperties.h"

namespace mc {

namespace {

// The game paints bikes through shared materials (one look at a time); the line-up gives each
// copy its own paint and rim material in its stock colours so every bike shows as sold.
void showStockPaint(Node& bike, const StockCarProperties& scp) {
    auto paint = Resources::load<Material>("CarMaterials/carpaint_main");
    auto rim = Resources::load<Material>("CarMaterials/rim");
    auto ownPaint = std::make_shared<Material>(*paint);
    ownPaint->setColor(scp.stockColor);
    auto ownRim = std::make_shared<Material>(*rim);
    ownRim->setColor(scp.stockRimColor);
    for (auto* r : bike.getComponentsInChildren<MeshRenderer>(true))
        for (auto& m : r->materials) {
            if (m == paint)
                m = ownPaint;
            else if (m == rim)
                m = ownRim;
        }
}

}  // namespace

void buildBikeLineupScene() {
    const std::vector<std::string> ids = bikeIds();
    const float spacing = 1.9f;
    const float width = spacing * static_cast<float>(ids.empty() ? 1 : ids.size() - 1);

    Node* ground = Node::create("Ground");
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color::hex(0x9AA3AD)).plane({width + 20, 30});
    b.color(Color::hex(0xEFE6D2)).place({0, 0.003f, -1.6f});
    b.plane({width + 3, 0.08f});
    b.finish();
    auto* r = ground->addComponent<MeshRenderer>();
    r->mesh = mesh;
    auto mat = std::make_shared<Material>("Standard");
    mat->setColor(Color::white());
    mat->setFloat("_Glossiness", 0.1f);
    r->materials.push_back(mat);
    auto* floor = ground->addComponent<BoxCollider>();
    floor->size = {width + 20, 0.2f, 30};
    floor->center = {0, -0.1f, 0};

    Node* sun = Node::create("Sun");
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.1f;
    light->shadows = true;
    light->color = Color::hex(0xFFF4E0);
    sun->transform().setEulerAngles({50, -35, 0});

    for (size_t i = 0; i < ids.size(); ++i) {
        const Node* t = Resources::loadTemplate("CarPrefabs/" + ids[i] + "_Car");
        if (!t) continue;
        Vec3 pos{-width * 0.5f + spacing * static_cast<float>(i), 0, 0};
        Node* bike = instantiate(t, pos, Quat::euler(0, -120, 0));
        // Parked look: tail lights on, the other light groups off (as a freshly built bike).
        if (auto* flares = bike->getComponent<LensFlaresArray>())
            for (Node* g : {flares->brakelights.get(), flares->reverselights.get(),
                            flares->indicators.get(), flares->headlights.get()})
                if (g) g->setActive(false);
        if (auto* rb = bike->getComponent<Rigidbody>()) rb->setIsKinematic(true);
        if (const auto* scp = bike->getComponent<StockCarProperties>()) showStockPaint(*bike, *scp);
        if (auto* vc = bike->getComponent<VehicleController>()) {
            vc->engineSoundsEnabled = false;
            vc->setEnabled(false);
        }
    }

    Node* camNode = Node::create("Camera");
    camNode->setTag("MainCamera");
    auto* cam = camNode->addComponent<Camera>();
    cam->fieldOfView = 42;
    cam->clearColor = Color::hex(0xBFD8EA);
    camNode->transform().setPosition({0, 2.0f, -12.5f});
    camNode->transform().lookAt({0, 0.6f, 0});
}

}  // namespace mc
