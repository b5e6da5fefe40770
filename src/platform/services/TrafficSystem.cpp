// TrafficSystem: mirrors the traffic simulation as car nodes with kinematic bodies.
#include "platform/services/TrafficSystem.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/TrafficCar.h"
#include "platform/services/TrafficLaneGraph.h"

namespace mc {

// Keeps car nodes in step with a traffic simulation. Each fixedUpdate releases cars that were hit,
// steps the simulation, applies its removed ids and then its spawned ids to cars_, and finally
// copies lane positions onto the nodes. An entry in cars_ ties a simulation id to a node. While
// its free flag is set, the simulation no longer holds that id and the physics body decides the
// motion, until settleFreeCar gets the car back onto a lane or has it removed.
TrafficSystem* TrafficSystem::find() { return Node::findObjectOfType<TrafficSystem>(); }

// Entries whose node no longer exists are skipped, so the list can be shorter than carCount().
std::vector<Node*> TrafficSystem::carNodes() const {
    std::vector<Node*> out;
    for (auto& c : cars_)
        if (Node* n = c.node.get()) out.push_back(n);
    return out;
}

void TrafficSystem::setCarsVisible(bool visible) {
    visible_ = visible;
    for (Node* n : carNodes()) n->setActive(visible);
}

void TrafficSystem::onDestroy() {
    for (Node* n : carNodes()) destroy(n);
    cars_.clear();
}

Node* TrafficSystem::makeCar(const TrafficCarState& s) {
    if (templates_.empty()) return nullptr;
    // The modulo keeps the index in range for any non-negative variant: variant 5 with 3 templates
    // picks template 2.
    const Node* t = templates_[static_cast<size_t>(s.variant) % templates_.size()]->root();
    Node* n = instantiate(t, s.position, Quat::lookRotation(s.forward), node());
    if (auto* tc = n->getComponent<TrafficCar>()) tc->carId = s.id;
    if (auto* rb = n->getComponent<Rigidbody>()) rb->setIsKinematic(true);
    return n;
}

// A knocked car leaves lane control and keeps its momentum as a free body.
void TrafficSystem::freeHitCars() {
    for (auto& c : cars_) {
        Node* n = c.node.get();
        auto* tc = n ? n->getComponent<TrafficCar>() : nullptr;
        if (c.free || !tc || !tc->hit) continue;
        // Read before release() below, which erases this state from the simulation and would leave
        // the pointer dangling.
        const TrafficCarState* s = sim_->car(c.id);
        if (auto* rb = n->getComponent<Rigidbody>()) {
            rb->setIsKinematic(false);
            if (s) rb->setVelocity(s->forward * s->speed);
        }
        // release() reports the id as removed; this flag makes fixedUpdate keep the node when that
        // id arrives.
        c.free = true;
        c.resting = 0;
        sim_->release(c.id);
    }
}

// Rest time must be unbroken: a speed of 0.5 or more resets it to zero. From 1.5 s of rest a
// rejoin is tried on every step, and if none succeeds by 8 s the result is true and the caller
// destroys the node.
bool TrafficSystem::settleFreeCar(Car& c, Node* n) {
    auto* rb = n->getComponent<Rigidbody>();
    const bool still = !rb || rb->velocity().magnitude() < 0.5f;
    c.resting = still ? c.resting + Time::fixedDeltaTime() : 0.0f;
    if (c.resting < kRejoinAfterRest) return false;
    if (sim_->rejoin(c.id, c.variant, n->transform().position(), n->transform().forward())) {
        const TrafficCarState* s = sim_->car(c.id);
        if (rb) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
            rb->setIsKinematic(true);
        }
        // Snaps the car from where it came to rest onto the lane point that rejoin() chose.
        n->transform().setPositionAndRotation(s->position, Quat::lookRotation(s->forward));
        if (auto* tc = n->getComponent<TrafficCar>()) tc->hit = false;
        c.free = false;
        c.resting = 0;
        return false;
    }
    return c.resting >= kClearAfterRest;
}

void TrafficSystem::fixedUpdate() {
    Node* player = target.get();
    if (!player || !roads || !visible_) return;
    if (!sim_) {
        for (auto& path : Resources::list(carTemplatesFolder))
            if (auto t = Resources::load<Template>(path); t && t->root()) templates_.push_back(t);
        // Set before construction because the simulation takes its own copy of the settings; later
        // edits here do not reach it.
        settings.variants = std::max(1, static_cast<int>(templates_.size()));
        sim_ = std::make_unique<TrafficSimulation>(roads, settings);
    }
    // Runs before the step so that a hit car is no longer lane-driven in it, and its release is
    // drained by takeRemoved() below.
    freeHitCars();
    Vec3 at = player->transform().position();
    const Rigidbody* body = player->getComponentInParent<Rigidbody>();
    sim_->setObstacle(at, body ? body->velocity() : Vec3{});
    sim_->step(Time::fixedDeltaTime(), at, player->transform().forward());
    for (int id : sim_->takeRemoved()) {
        auto it =
            std::find_if(cars_.begin(), cars_.end(), [&](const Car& c) { return c.id == id; });
        if (it == cars_.end() || it->free) continue;
        if (Node* n = it->node.get()) destroy(n);
        cars_.erase(it);
    }
    for (int id : sim_->takeSpawned())
        if (const TrafficCarState* s = sim_->car(id))
            if (Node* n = makeCar(*s)) cars_.push_back({id, n, false, 0.0f, s->variant});
    // Lane-driven cars follow the simulation; free cars are removed once far away.
    for (size_t i = cars_.size(); i-- > 0;) {
        // The loop runs backwards so that erasing an entry does not shift those still to be
        // visited. The reference c is invalid after an erase, hence the continue.
        Car& c = cars_[i];
        Node* n = c.node.get();
        if (!n) {
            cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (c.free) {
            if (settleFreeCar(c, n) ||
                distance(n->transform().position(), at) > settings.despawnDistance) {
                destroy(n);
                cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            continue;
        }
        const TrafficCarState* s = sim_->car(c.id);
        if (!s) continue;
        Quat rot = Quat::lookRotation(s->forward);
        if (auto* rb = n->getComponent<Rigidbody>(); rb && rb->isKinematic()) {
            rb->movePosition(s->position);
            rb->moveRotation(rot);
        } else {
            n->transform().setPositionAndRotation(s->position, rot);
        }
    }
}

}  // namespace mc
