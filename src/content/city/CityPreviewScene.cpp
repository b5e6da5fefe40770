// CityPreviewScene: shows the generated world from a high viewpoint south-east of downtown.
#include "content/city/CityPreviewScene.h"
#include "content/city/CityNodes.h"
#include "content/city/PreviewViewpoints.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/services/Sky.h"

namespace mc {

void registerCityPreviewScene() {
    SceneManager::registerScene("CityPreview", [] {
        if (const Node* world = Resources::loadTemplate(citypath::kWorld)) {
            Node* w = instantiate(world);
            for (const char* z : {"portParent", "airportParent"})
                if (Node* n = w->find(z)) n->setActive(true);
        }
        if (const Node* off = Resources::loadTemplate(citypath::kOffroad)) instantiate(off);
        if (const Node* cash = Resources::loadTemplate(citypath::kCash)) instantiate(cash);
        // A late-morning sky held still; the haze only far beyond the whole map.
        Sky* sky = Node::create("skyClock")->addComponent<Sky>();
        sky->hour = 10.5f;
        sky->fixedHour = true;
        sky->fogStart = 1600;
        sky->fogEnd = 3200;
        Node* cam = Node::create("PreviewCamera");
        cam->setTag("MainCamera");
        cam->addComponent<PreviewViewpoints>()->ShowOverview();
        auto* c = cam->addComponent<Camera>();
        c->farClip = 2500;
        c->fieldOfView = 55;
    });
}

}  // namespace mc
