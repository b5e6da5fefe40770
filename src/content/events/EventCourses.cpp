/*
 * Builds the node tree of one event course for one level. The root takes a keeper with the
 * checkpoints in riding order; a street show then adds its boxes and a parkour its whole yard.
 * Children are placed with the catalogue's world coordinates while the root stays at its default
 * position. Of the level's values only hazard is used, and only by the parkour, so the other kinds
 * get the same tree at each level.
 */
#include "content/events/EventCourses.h"
#include <memory>
#include <string>
#include "content/events/EventCatalog.h"
#include "content/misc/MiscMaterials.h"
#include "freeroam/CheckPointKeeper.h"
#include "freeroam/HammerMover.h"
#include "freeroam/InteractiveTrigger.h"
#include "freeroam/PlatformMover.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

namespace {

// The mesh is centred on its node, like the collider in solidBox. Each edge strip is pulled in by
// half its own width so that it ends flush with the side: for a 10 m wide deck the strips centre
// on 4.85 and end at 5. They rise 0.05 above the top face and are not part of the collider.
std::shared_ptr<Mesh> boxMesh(Vec3 size, Color c, Color edge) {
    auto m = std::make_shared<Mesh>();
    MeshBuilder b(*m);
    b.color(c).box(size);
    // Bright edges along the sides so the deck reads from the chase camera.
    b.color(edge);
    for (float x : {-0.5f, 0.5f}) b.place({x * (size.x - 0.3f), size.y * 0.5f + 0.02f, 0}).box({0.3f, 0.06f, size.z});
    b.finish();
    return m;
}

Node* solidBox(Node* parent, const std::string& name, Vec3 pos, Vec3 size, Quat rot, Color c, Color edge) {
    Node* n = Node::create(name, parent);
    n->transform().setPosition(pos);
    n->transform().setRotation(rot);
    auto* col = n->addComponent<BoxCollider>();
    col->size = size;
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = boxMesh(size, c, edge);
    r->materials = {MiscMaterials::get(MiscMaterials::kSolid)};
    return n;
}

// Each node carries one pair of enter and exit names, so a region that must report two different
// pairs needs two volumes.
Node* volume(Node* parent, const std::string& name, Vec3 pos, Vec3 size, const char* enter, const char* exit) {
    Node* n = Node::create(name, parent);
    n->transform().setPosition(pos);
    n->setTag("interactiveTrigger");
    auto* c = n->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = true;
    auto* it = n->addComponent<InteractiveTrigger>();
    it->voidEnterName = enter;
    it->voidExitName = exit;
    return n;
}

void checkpoints(Node* root, const std::vector<Vec3>& at, float firstYaw) {
    auto* keeper = root->addComponent<CheckPointKeeper>();
    int i = 0;
    for (Vec3 p : at) {
        Node* cp = Node::create("Checkpoint" + std::to_string(i), root);
        cp->transform().setPosition(p);
        // Only the first checkpoint is given a heading; the rest keep the default rotation.
        if (i == 0) cp->transform().setRotation(Quat::euler(0, firstYaw, 0));
        keeper->checkpoints.push_back(cp);
        ++i;
    }
}

void boxes(Node* root, const std::vector<Vec3>& at, const char* tag, Color c) {
    int i = 0;
    for (Vec3 p : at) {
        Node* n = Node::create(std::string(tag) + std::to_string(i++), root);
        n->transform().setPosition(p);
        // i was already raised while naming the node, so box 0 is turned by 37 degrees, box 1 by
        // 74 and so on, which keeps neighbours from looking aligned.
        n->transform().setRotation(Quat::euler(0, i * 37.0f, 0));
        n->setTag(tag);
        auto* col = n->addComponent<BoxCollider>();
        // The trigger is 0.1 larger than the visible box on each side, so a hit counts just before
        // the bike reaches the painted surface.
        col->size = {1.6f, 1.6f, 1.6f};
        col->isTrigger = true;
        auto m = std::make_shared<Mesh>();
        MeshBuilder b(*m);
        b.color(c).box({1.4f, 1.4f, 1.4f});
        b.color(Color(0.15f, 0.12f, 0.1f));
        for (float y : {-0.55f, 0.55f}) b.place({0, y, 0}).box({1.46f, 0.14f, 1.46f});
        b.finish();
        auto* r = n->addComponent<MeshRenderer>();
        r->mesh = m;
        r->materials = {MiscMaterials::get(MiscMaterials::kSolid)};
    }
}

// The parkour yard: a ramp up to a deck with swinging hammers, a turn over sliding platforms,
// a gap crossed without gravity, and the finish deck. Fall volumes lie on the ground below.
void parkour(Node* root, const EventLevelSpec& lv) {
    const Color deck(0.22f, 0.24f, 0.3f), edge(0.55f, 0.35f, 1.0f), danger(0.95f, 0.3f, 0.2f);
    // Decks are placed by their centre, so y is 3.0 - 0.3 = 2.7 and their tops lie level at 3.0.
    // Change top or thick and the decks follow, but the ramp's length and tilt are fixed numbers
    // that must be refitted.
    const float top = 3.0f, thick = 0.6f, y = top - thick * 0.5f;
    const Quat flat = Quat::identity();
    // Ramp from the start up to the first deck (z 104 .. 124).
    solidBox(root, "Ramp", {-75, top * 0.5f - 0.25f, 114}, {10, thick, 20.4f}, Quat::euler(-8.5f, 0, 0), deck, edge);
    // Covers z 124 to 170, starting where the ramp ends and overlapping the corner deck at the
    // same height.
    solidBox(root, "DeckA", {-75, y, 147}, {12, thick, 46}, flat, deck, edge);
    // Hammers sweep across deck A.
    for (int i = 0; i < 2; ++i) {
        // The head hangs 7.5 below a pivot at 12.5, so at the lowest point its underside is at
        // 3.9, which is 0.9 above the deck. The two pivots start tilted to opposite sides and get
        // opposite rotateZ values, each scaled by hazard: 45 at 1.0, 81 at 1.8.
        Node* pivot = Node::create("HammerPivot" + std::to_string(i), root);
        pivot->transform().setPosition({-75, top + 9.5f, 140.0f + i * 16});
        pivot->transform().setRotation(Quat::euler(0, 0, i == 0 ? -45.0f : 45.0f));
        auto* swing = pivot->addComponent<HammerMover>();
        swing->rotateZ = (i == 0 ? 45.0f : -45.0f) * lv.hazard;
        auto* body = pivot->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        Node* head = Node::create("Hammer", pivot);
        head->transform().setLocalPosition({0, -7.5f, 0});
        auto* col = head->addComponent<BoxCollider>();
        col->size = {1.6f, 2.2f, 2.6f};
        auto m = std::make_shared<Mesh>();
        MeshBuilder b(*m);
        // The shaft runs from the head up to the pivot, 7.5 above. It is only drawn: the collider
        // covers the head alone.
        b.color(Color(0.35f, 0.36f, 0.4f)).place({0, 3.8f, 0}).box({0.3f, 7.4f, 0.3f});
        b.color(danger).place({0, 0, 0}).box({1.6f, 2.2f, 2.6f});
        b.finish();
        auto* r = head->addComponent<MeshRenderer>();
        r->mesh = m;
        r->materials = {MiscMaterials::get(MiscMaterials::kSolid)};
    }
    // The turn east: a corner deck, then sliding platforms over a gap (x -62 .. -48).
    solidBox(root, "Corner", {-70, y, 165}, {14, thick, 14}, flat, deck, edge);
    // The platforms span x -61.8 to -54.2 and -53.8 to -46.2, between the corner deck's end at -63
    // and deck B's start at -45. They slide in opposite z directions.
    for (int i = 0; i < 2; ++i) {
        Node* p = solidBox(root, "MovingPlatform" + std::to_string(i), {-58.0f + i * 8, y, 165}, {7.6f, thick, 9},
                           flat, Color(0.3f, 0.22f, 0.5f), Color(1, 0.85f, 0.2f));
        auto* body = p->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        auto* move = p->addComponent<PlatformMover>();
        move->moveDistance = {0, 0, i == 0 ? 3.0f : -3.0f};
        // A higher hazard shortens the move, from 2 s at 1.0 to about 1.1 s at 1.8. Hazard must
        // not be 0, as it divides here.
        move->movingTime = 2.0f / lv.hazard;
    }
    solidBox(root, "DeckB", {-38, y, 165}, {14, thick, 14}, flat, deck, edge);
    // Heading south: the no-gravity gap (z 156 .. 130), then the finish deck.
    volume(root, "NoGravityGap", {-38, top + 3, 143}, {14, 10, 26}, "EnterNoGravityZone", "ExitNoGravityZone");
    solidBox(root, "FinishDeck", {-36, y, 114}, {14, thick, 32}, flat, deck, edge);
    // Under the course: falling off offers the return.
    // Under the course only: the start and the ramp foot stay outside them.
    volume(root, "FallZone", {-54, 0.8f, 153}, {62, 1.6f, 54}, "FalledFromParkour", "");
    // Same box as FallZone, with its own pair of names. Both reach up to 1.6, well under the deck
    // undersides at 2.4, so riding on the decks does not touch them.
    volume(root, "FallHint", {-54, 0.8f, 153}, {62, 1.6f, 54}, "ActivateReturnParkourAdvisor",
           "DisableReturnParkourAdvisor");
}

}  // namespace

Node* EventCourses::course(const EventSpec& e, int level) {
    static const char* const suffix[] = {"_TimeTrial", "_Parkour", "_StreetShow", "_DriftExtreme"};
    // Any type not matched here is treated as drift, so callers must pass only the four course
    // kinds.
    const int kind = e.type == "TimeTrial" ? 0 : e.type == "Parkour" ? 1 : e.type == "StreetShow" ? 2 : 3;
    Node* root = Node::createTemplate(e.no + suffix[kind]);
    // The catalogue's startYaw is used only by courses that start at their first checkpoint: the
    // street show and the timed drift.
    const float firstYaw = kind == 0 || kind == 1 || e.driftCheckpointMode ? 0 : e.startYaw;
    checkpoints(root, e.checkpoints, firstYaw);
    // level counts from 0 and must be below e.levels.size(); the index is not checked.
    const EventLevelSpec& lv = e.levels[static_cast<size_t>(level)];
    if (kind == 1) parkour(root, lv);
    if (kind == 2) {
        boxes(root, e.pointBoxes, "pointbox", Color(1.0f, 0.78f, 0.15f));
        boxes(root, e.antiBoxes, "antibox", Color(0.9f, 0.18f, 0.15f));
    }
    return root;
}

}  // namespace mc
