// ShatteredBox: a unit box split into kPiecesPerSide³ dynamic pieces plus a chip burst.
#include "content/misc/ShatteredBox.h"

#include <memory>
#include <string>
#include "content/city/CityPalette.h"
#include "content/misc/MiscMaterials.h"
#include "freeroam/TimedDestroyer.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace mc {

namespace {

struct BoxLook {
    const char* name;
    Color body;
    Color band;
};

constexpr BoxLook kPointLook{"PointBoxRigidbody", palette::kCash, palette::kMarkWhite};
constexpr BoxLook kAntiLook{"AntiBoxRigidbody", palette::kRed, Color::hex(0x2B2B30)};

// One piece: a cube with a band round its middle, sized to fill its share of the unit box.
std::shared_ptr<Mesh> pieceMesh(const BoxLook& look, float side) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false).color(look.body);
    b.box({side, side, side});
    b.color(look.band);
    b.box({side * 1.04f, side * 0.22f, side * 1.04f});
    b.finish();
    return mesh;
}

// Chips thrown forward (+z is the car's heading once placed), in the box's colour.
void addBurst(Node* root, const BoxLook& look) {
    Node* n = Node::create("Burst", root);
    n->transform().setLocalPosition({0, 0.5f, 0});
    n->transform().setLocalEulerAngles({-15, 0, 0});
    auto* ps = n->addComponent<ParticleSystem>();
    ps->material = MiscMaterials::get(MiscMaterials::kSmoke);
    ps->startColor = look.body;
    ps->startSize = 0.22f;
    ps->startSpeed = 6;  // replaced by the car's speed when the box is hit
    ps->startLifetime = 1.2f;
    ps->gravityModifier = 1;
    ps->endSizeScale = 0.6f;
    ps->endAlphaScale = 0;
    ps->maxParticles = 50;
    ps->rateOverTime = 500;
    ps->looping = false;
    ps->duration = 0.1f;
    ps->shapeAngle = 40;
    ps->shapeRadius = 0.4f;
}

Node* build(const BoxLook& look) {
    Node* root = Node::createTemplate(look.name);
    root->addComponent<TimedDestroyer>()->time = ShatteredBox::kDebrisLifetime;
    addBurst(root, look);  // first child: the trigger handler looks for the burst there

    const int n = ShatteredBox::kPiecesPerSide;
    const float side = 1.0f / n;
    auto mesh = pieceMesh(look, side * 0.96f);
    auto material = MiscMaterials::get(MiscMaterials::kSolid);
    int index = 0;
    for (int y = 0; y < n; ++y)
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                Node* piece = Node::create("Piece_" + std::to_string(index++), root);
                piece->transform().setLocalPosition(
                    {(x + 0.5f) * side - 0.5f, (y + 0.5f) * side, (z + 0.5f) * side - 0.5f});
                auto* r = piece->addComponent<MeshRenderer>();
                r->mesh = mesh;
                r->materials = {material};
                piece->addComponent<BoxCollider>()->size = {side * 0.96f, side * 0.96f,
                                                            side * 0.96f};
                piece->addComponent<Rigidbody>()->setMass(6.0f / (n * n * n));
            }
    return root;
}

}  // namespace

Node* ShatteredBox::pointBox() { return build(kPointLook); }
Node* ShatteredBox::antiBox() { return build(kAntiLook); }

}  // namespace mc
