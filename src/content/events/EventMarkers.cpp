/*
 * Builds the node templates that make events visible and touchable in the world: start markers,
 * floating icons, checkpoint gates and the timer object. A marker copies one level of an event
 * into its EventProperties, adds trigger boxes with the tags that identify them, and gives a
 * spawner the name of the icon to show. The icon is a separate template whose labels are left
 * without text here. Shared helpers make the meshes, labels and triggers, and the event type
 * string picks both colour and emblem.
 */
#include "content/events/EventMarkers.h"
#include <memory>
#include "content/events/EventCatalog.h"
#include "content/misc/MiscMaterials.h"
#include "freeroam/CheckpointRotator.h"
#include "freeroam/EventIconKeeper.h"
#include "freeroam/EventIconRotator.h"
#include "freeroam/EventIconSpawner.h"
#include "freeroam/EventProperties.h"
#include "freeroam/SpeedCameraKeeper.h"
#include "freeroam/TimerObject.h"
#include "platform/core/Node.h"
#include "platform/core/TweenHelpers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"

namespace mc {

namespace {

// The box is centred on the camera, so it reaches 45 m to either side along the road.
constexpr float kInfoLength = 90;  // metres of road around a speed camera that announce it

// One flag switches both casting and receiving shadows. Glowing parts leave it off; the camera
// pole turns it on.
MeshRenderer* render(Node* n, std::shared_ptr<Mesh> mesh, const char* material, Color tint = Color::white(),
                     bool shadows = false) {
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = {MiscMaterials::get(material)};
    r->castShadows = shadows;
    r->receiveShadows = shadows;
    r->tint = tint;
    return r;
}

// Runs the drawing callback at once, so callbacks may capture locals by reference, and then calls
// finish, which every mesh here needs after its last shape.
template <class F>
std::shared_ptr<Mesh> mesh(F&& build) {
    auto m = std::make_shared<Mesh>();
    MeshBuilder b(*m);
    build(b);
    b.finish();
    return m;
}

// Scales all three axes alike, back and forth between the two sizes without end, starting when the
// node is enabled.
void pulse(Node* n, float from, float to, float seconds) {
    TweenSetup t;
    t.from = {from, from, from, 0};
    t.to = {to, to, to, 0};
    t.duration = seconds;
    t.playOnEnable = true;
    addTween<TweenScale>(n, t)->spec.loop = TweenLoop::PingPong;
}

// Sets only the look and place of the label. Callers fetch the WorldLabel from the returned node
// when they need to keep it or set its text.
Node* label(Node* parent, const char* name, Vec3 at, float height, Color color, Color back) {
    Node* n = Node::create(name, parent);
    n->transform().setLocalPosition(at);
    auto* l = n->addComponent<WorldLabel>();
    l->worldHeight = height;
    l->color = color;
    l->backColor = back;
    l->maxDistance = 170;
    l->minPixels = 15;
    return n;
}

// The centre offset lifts the box without moving the node, so that visuals or children on the node
// stay where they are.
Node* boxTrigger(Node* n, const char* tag, Vec3 size, Vec3 center = {}) {
    n->setTag(tag);
    auto* c = n->addComponent<BoxCollider>();
    c->size = size;
    c->center = center;
    c->isTrigger = true;
    return n;
}

// The emblem of each kind: a stopwatch, a stepped block, a burst, a tyre arc, a camera.
void emblem(MeshBuilder& b, const std::string& type, Color c) {
    const Color white(0.95f, 0.97f, 1.0f);
    // Cylinders and rings are built lying flat around y, so a turn of 90 degrees about x stands
    // them up to face along z. The emblem shapes are deeper than the 0.14 disc and therefore show
    // on both faces.
    b.color(c).place({0, 0, 0}, Quat::euler(90, 0, 0));
    b.cylinder(0.85f, 0.14f, 28);
    b.color(white).place({0, 0, 0}, Quat::euler(90, 0, 0));
    b.torus(0.85f, 0.07f, 28, 6);
    b.color(white);
    if (type == "TimeTrial") {
        b.place({0, 0, 0}, Quat::euler(90, 0, 0)).torus(0.5f, 0.06f, 24, 6);
        b.place({0, 0.22f, 0}).box({0.08f, 0.45f, 0.22f});
        b.place({0.15f, 0, 0}, Quat::euler(0, 0, -60)).box({0.07f, 0.34f, 0.22f});
        b.place({0, 0.62f, 0}).box({0.22f, 0.14f, 0.22f});
    } else if (type == "Parkour") {
        // Height grows by 0.4 per step and the centre rises by half of that, so the three blocks
        // share a base at -0.4 with tops at -0.2, 0.2 and 0.6.
        for (int i = 0; i < 3; ++i) b.place({-0.38f + i * 0.38f, -0.3f + i * 0.2f, 0}).box({0.3f, 0.2f + i * 0.4f, 0.22f});
    } else if (type == "StreetShow") {
        for (int i = 0; i < 8; ++i) b.place({0, 0, 0}, Quat::euler(0, 0, i * 45.0f)).box({0.1f, 1.1f, 0.22f});
        // The hub is slightly deeper than the bars, 0.26 against 0.22, so it covers their crossing
        // instead of being hidden by them.
        b.color(c).place({0, 0, 0}, Quat::euler(90, 0, 0)).cylinder(0.3f, 0.26f, 16);
    } else if (type == "DriftExtreme") {
        b.place({0, 0, 0}, Quat::euler(90, 0, 0)).torus(0.45f, 0.16f, 20, 8);
        b.place({-0.35f, -0.55f, 0}, Quat::euler(0, 0, 20)).box({0.5f, 0.08f, 0.22f});
        b.place({0.35f, -0.6f, 0}, Quat::euler(0, 0, -10)).box({0.5f, 0.08f, 0.22f});
    } else {
        b.place({0, 0, 0}).box({0.9f, 0.55f, 0.3f});
        b.color(c).place({0, 0, 0}, Quat::euler(90, 0, 0)).cylinder(0.2f, 0.4f, 16);
        b.color(white).place({-0.3f, 0.38f, 0}).box({0.24f, 0.14f, 0.28f});
    }
}

}  // namespace

// Matches the exact type string; anything unknown gets the speed camera's red, just as emblem
// falls back to the camera shape.
Color EventMarkers::kindColor(const std::string& type) {
    if (type == "TimeTrial") return Color(0.1f, 0.85f, 0.95f);
    if (type == "Parkour") return Color(0.5f, 0.3f, 1.0f);
    if (type == "StreetShow") return Color(1.0f, 0.72f, 0.12f);
    if (type == "DriftExtreme") return Color(0.25f, 0.95f, 0.35f);
    return Color(1.0f, 0.3f, 0.25f);
}

Node* EventMarkers::icon(const std::string& type) {
    const Color c = kindColor(type);
    Node* root = Node::createTemplate(type + "Icon");
    root->addComponent<EventIconRotator>();
    // The keeper holds the three labels directly, so later code can fill in an event's name,
    // purpose and cash without searching the tree.
    auto* keeper = root->addComponent<EventIconKeeper>();
    Node* sign = Node::create("Emblem", root);
    render(sign, mesh([&](MeshBuilder& b) { emblem(b, type, c); }), MiscMaterials::kGlow);
    const Color back(0.03f, 0.05f, 0.09f, 0.66f);
    keeper->eventNameLabel =
        label(root, "eventNameLabel", {0, 1.6f, 0}, 0.95f, Color(c.r, c.g, c.b), back)->getComponent<WorldLabel>();
    keeper->eventPurposeLabel =
        label(root, "eventPurposeLabel", {0, -1.3f, 0}, 0.7f, Color::white(), back)->getComponent<WorldLabel>();
    keeper->eventCashLabel = label(root, "eventCashLabel", {0, -2.15f, 0}, 0.75f, Color(0.61f, 0.9f, 0.39f), back)
                                 ->getComponent<WorldLabel>();
    return root;
}

Node* EventMarkers::marker(const EventSpec& e, int level) {
    // level counts from 0 and must be a valid index into e.levels.
    const EventLevelSpec& lv = e.levels[static_cast<size_t>(level)];
    const Color c = kindColor(e.type);
    Node* root = Node::createTemplate(e.type + e.no);
    root->transform().setPosition(e.position);
    root->transform().setRotation(Quat::euler(0, e.yaw, 0));
    const bool camera = e.type == "SpeedCamera";
    // A camera carries its properties and trigger on the root itself, while other events put them
    // on a child. Code that looks for EventProperties has to allow for both layouts.
    Node* volume = camera ? root : Node::create("EventVolume", root);
    auto* ep = volume->addComponent<EventProperties>();
    ep->eventType = e.type;
    ep->eventNo = e.no;
    ep->eventName = e.name;
    ep->winCash = lv.winCash;
    ep->loseCash = lv.loseCash;
    ep->time = lv.time;
    ep->requiredPointsToComplete = lv.points;
    // Cameras pay their own cashReward; for the other kinds the reward is the level's winning
    // cash.
    ep->cashReward = camera ? lv.cashReward : lv.winCash;
    // A level without a cup reward gets one by its number: level 0 gives 1 cup, level 2 gives 3.
    ep->cupReward = lv.cupReward > 0 ? lv.cupReward : level + 1;
    ep->lap = e.lap;
    ep->driftCheckpointMode = e.driftCheckpointMode;
    Node* spawner = Node::create("IconSpawner", volume);
    if (camera) {
        volume->addComponent<SpeedCameraKeeper>()->requiredSpeed = lv.requiredSpeed;
        // The box is thin along the road, 3 m, and 15 m wide across it. It turns with the root's
        // yaw, so it lies across the road in whichever direction the camera faces.
        boxTrigger(volume, "speedCamera", {15, 6, 3}, {0, 1.4f, 0});
        // The stretch of road on either side where the information panel tells of the camera.
        boxTrigger(Node::create("EventInfoVolume", root), "eventInfoTrigger", {15, 6, kInfoLength},
                   {0, 1.4f, 0});
        // A roadside pole with the camera head looking down the road.
        Node* pole = Node::create("CameraPole", root);
        // Marker positions in the catalogue are 0.6 above the road, so -0.6 puts the foot of the
        // pole at road height. The 8.2 m sideways keeps it outside the 15 m wide trigger.
        pole->transform().setLocalPosition({8.2f, -0.6f, 0});
        render(pole, mesh([&](MeshBuilder& b) {
                   b.color(Color(0.55f, 0.58f, 0.62f)).place({0, 2.6f, 0}).cylinder(0.12f, 5.2f, 10);
                   b.color(Color(0.2f, 0.22f, 0.25f)).place({-0.4f, 5.2f, 0}).box({1.1f, 0.55f, 0.7f});
                   // The lens sits on the local -z side and stands 0.15 out of the head, facing
                   // riders who come along the marker's heading.
                   b.color(Color(0.1f, 0.1f, 0.12f)).place({-0.4f, 5.2f, -0.4f}, Quat::euler(90, 0, 0)).cylinder(0.18f, 0.2f, 12);
               }),
               MiscMaterials::kSolid, Color::white(), true);
        Node* lamp = Node::create("CameraLamp", pole);
        lamp->transform().setLocalPosition({-0.4f, 5.6f, 0});
        render(lamp, mesh([&](MeshBuilder& b) { b.color(c).sphere(0.16f, 10, 6); }), MiscMaterials::kGlow);
        Node* line = Node::create("CameraLine", root);
        // With the root 0.6 above the road, the stripe lies between 0.01 and 0.05 over the
        // surface, high enough not to sink into it.
        render(line, mesh([&](MeshBuilder& b) { b.color(c).place({0, -0.57f, 0}).box({13, 0.04f, 0.5f}); }),
               MiscMaterials::kGlow, Color(1, 1, 1, 0.7f));
        spawner->transform().setLocalPosition({8.2f, 8.2f, 0});
    } else {
        boxTrigger(volume, "event", {6, 5, 6}, {0, 2, 0});
        // The three bars inside the ring narrow from 0.9 to 0.4 towards +z, forming an arrow along
        // the event's yaw.
        Node* ring = Node::create("Ring", root);
        render(ring, mesh([&](MeshBuilder& b) {
                   b.color(c).place({0, 0.2f, 0}).torus(3.2f, 0.38f, 40, 8);
                   for (int i = 0; i < 3; ++i)
                       b.place({0, 0.1f, 0.8f + i * 0.7f - 2.4f}, Quat::euler(0, 0, 0)).box({0.9f - i * 0.25f, 0.05f, 0.25f});
               }),
               MiscMaterials::kGlow);
        // Only the ring pulses. The trigger sits on a sibling node, so its size stays constant.
        pulse(ring, 0.92f, 1.05f, 0.9f);
        Node* beam = Node::create("Beam", root);
        render(beam, mesh([&](MeshBuilder& b) { b.color(c).place({0, 4.5f, 0}).cylinder(2.6f, 9, 28, false); }),
               MiscMaterials::kGlow, Color(1, 1, 1, 0.3f));
        spawner->transform().setLocalPosition({0, 6.2f, 0});
    }
    auto* s = spawner->addComponent<EventIconSpawner>();
    // Must match the names under which the icons are registered, which are also the type followed
    // by "Icon".
    s->iconNameToSpawn = e.type + "Icon";
    return root;
}

Node* EventMarkers::checkpointMarker(const std::string& kind) {
    const Color c = kind == "Parkour" ? Color(0.3f, 0, 1) : kind == "DriftExtreme" ? Color(0, 1, 0.1f) : Color(0, 1, 1);
    Node* root = Node::createTemplate("CheckpointCollider");
    // The box is as deep as it is wide, so a checkpoint can be hit from any side. It reaches from
    // 1 m below the node to 9 m above it.
    boxTrigger(root, "checkpoint", {13, 10, 13}, {0, 4, 0});
    auto* rot = root->addComponent<CheckpointRotator>();
    Node* gate = Node::create("Gate", root);
    // The mesh is white and the kind's colour comes from the tint. The thin sheet is 12.5 wide,
    // exactly the space between the inner faces of the posts.
    render(gate, mesh([&](MeshBuilder& b) {
               b.color(Color::white());
               for (float x : {-6.5f, 6.5f}) b.place({x, 3.5f, 0}).box({0.5f, 7, 0.5f});
               b.place({0, 7.1f, 0}).box({13.5f, 0.6f, 0.5f});
               b.place({0, 3.6f, 0}).box({12.5f, 6.8f, 0.05f});
           }),
           MiscMaterials::kGlow, Color(c.r, c.g, c.b, 0.6f));
    rot->mainSprite = gate;
    Node* panel = Node::create("Panel", root);
    panel->transform().setLocalPosition({0, 3.6f, 0});
    render(panel, mesh([&](MeshBuilder& b) { b.color(Color::white()).place({}, Quat::euler(90, 0, 0)).torus(2.2f, 0.18f, 32, 6); }),
           MiscMaterials::kGlow, Color(1, 1, 1, 0.9f));
    // The pulse of a pass: the ring grows and fades.
    addTween<TweenScale>(panel, {{1, 1, 1, 0}, {2.2f, 2.2f, 2.2f, 0}, 0.45f, Ease::OutCubic, 0, false, false, false});
    // Runs for the same 0.45 s as the scaling, so growth and fading end together. Only the first
    // component carries the alpha, from 1 down to 0.35.
    addTween<TweenAlpha>(panel, {{1, 0, 0, 0}, {0.35f, 0, 0, 0}, 0.45f, Ease::OutCubic, 0, false, false, false});
    rot->panelObject = panel;
    Node* text = label(root, "checkpointLabel", {0, 8.6f, 0}, 0.9f, Color::white(), Color(0.03f, 0.05f, 0.09f, 0.55f));
    text->getComponent<WorldLabel>()->setText(kind == "DriftExtreme" ? "DRIFT CHECKPOINT" : "CHECKPOINT");
    return root;
}

Node* EventMarkers::timerObject() {
    Node* root = Node::createTemplate("TimerObject");
    root->addComponent<TimerObject>();
    return root;
}

}  // namespace mc
