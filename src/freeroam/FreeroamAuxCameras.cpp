// The mini-map and rear-view mirror cameras of free roam and their HUD pictures.
#include "freeroam/FreeroamAuxCameras.h"
#include <memory>
#include "controls/GpsCam.h"
#include "controls/HeadingFollower.h"
#include "controls/MirrorCam.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace mc {

namespace {
constexpr float kMapHeight = 150;   // metres above the bike
constexpr float kMapHalfSize = 75;  // metres from the map's centre to its edge
constexpr int kMapPixels = 256;
constexpr int kMirrorWidth = 384, kMirrorHeight = 128;

std::shared_ptr<Material> targetMaterial(int w, int h, Color on) {
    auto tex = std::make_shared<Texture>(w, h);
    tex->renderTarget = true;
    tex->repeat = false;
    tex->mipmaps = false;
    auto m = std::make_shared<Material>("Unlit");
    m->setMainTexture(tex);
    m->setColor(on);
    return m;
}

Camera* textureCamera(Node* n, const std::shared_ptr<Material>& m, float depth) {
    auto* cam = n->addComponent<Camera>();
    cam->targetTexture = m->mainTexture();
    cam->depth = depth;
    return cam;
}

Image* showThrough(Node* hudCanvas, const char* picture, const std::shared_ptr<Material>& m) {
    Node* n = hudCanvas ? hudCanvas->findDeep(picture) : nullptr;
    Image* img = n ? n->getComponent<Image>() : nullptr;
    if (!img) {
        Log::missing(std::string("HUD picture \"") + picture + "\"");
        return nullptr;
    }
    img->material = m;
    // The materials' own colours are the on and off tints (grey on is the picture as drawn).
    img->color = Color(2, 2, 2, 1);
    return img;
}
}  // namespace

Node* buildFreeroamAuxCameras(Node* hudCanvas) {
    Node* root = Node::create("AuxiliaryCameras");

    // Mini-map: straight down from high above the bike, turned with its heading (up on the map
    // is ahead of the bike, which sits at the centre under the HUD's marker).
    Node* mapTarget = Node::create("mapTarget", root);
    auto* mapFollow = mapTarget->addComponent<HeadingFollower>();
    mapFollow->offset = {0, kMapHeight, 0};
    mapFollow->eulerOffset = {90, 0, 0};
    Node* gpsNode = Node::create("GpsCam", root);
    auto gpsGrey = GpsCam().MiniMapOnColor;
    auto mapMat = targetMaterial(kMapPixels, kMapPixels, gpsGrey);
    Camera* map = textureCamera(gpsNode, mapMat, -20);
    map->orthographic = true;
    map->orthographicSize = kMapHalfSize;
    map->nearClip = 1;
    map->farClip = kMapHeight + 60;
    map->clearFlags = Camera::Clear::SolidColor;
    map->clearColor = Color::hex(0x1B2430);
    auto* gps = gpsNode->addComponent<GpsCam>();
    gps->MiniMapMaterial = mapMat;
    gps->mapTarget = mapTarget;
    gps->camera = map;
    // A fresh map every third frame is smooth enough and spares two city passes in three.
    gps->redrawFrames = 3;
    map->setEnabled(false);
    map->renderOnce();
    gps->MiniMapMaterial->setColor(gps->MiniMapOnColor);
    showThrough(hudCanvas, "miniMap", mapMat);

    // Rear-view mirror: at the rider's eyes looking back, leaning with the bike. Off until the
    // inside view switches it on.
    Node* mirrorTarget = Node::create("mirrorTarget", root);
    auto* mirrorFollow = mirrorTarget->addComponent<HeadingFollower>();
    mirrorFollow->headingOnly = false;
    mirrorFollow->offset = {0, 1.35f, -0.1f};
    mirrorFollow->eulerOffset = {4, 180, 0};
    Node* mirrorNode = Node::create("mirrorCam", root);
    auto mirrorMat = targetMaterial(kMirrorWidth, kMirrorHeight, MirrorCam().RearViewOffColor);
    Camera* mirror = textureCamera(mirrorNode, mirrorMat, -19);
    mirror->fieldOfView = 38;
    mirror->nearClip = 0.5f;
    mirror->farClip = 250;
    auto* mc = mirrorNode->addComponent<MirrorCam>();
    mc->RearViewMaterial = mirrorMat;
    mc->mirrorTarget = mirrorTarget;
    mc->camera = mirror;
    mc->setEnabled(false);
    mirror->setEnabled(false);
    mirrorNode->setActive(false);
    // A mirror shows the view behind turned left for right.
    if (Image* glass = showThrough(hudCanvas, "rearViewGlass", mirrorMat))
        glass->uvRect = {1, 0, -1, 1};
    return root;
}

}  // namespace mc
