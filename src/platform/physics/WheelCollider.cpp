// WheelCollider: ray-cast suspension (spring, damper and the sprung weight, so a wheel at rest
// sits at its target position) and slip-curve tyre forces with a spinning wheel integrated in
// sub-steps. At low speed the tyre force is limited to what stops the contact in one step and
// holds against gravity, so a braked car stands still on a slope instead of creeping.
#include "platform/physics/WheelCollider.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

namespace {

constexpr float kPi = 3.14159265f;
}  // namespace

// Slip is made positive for the lookup and its sign goes back on at the end, so drive and brake
// share one curve. With slips 0.4 and 0.8 and values 1 and 0.5, slip 0.2 gives t = 0.5 and 0.75,
// slip 0.6 also gives 0.75, and slip -0.2 gives -0.75. An extremumSlip of zero or less skips the
// rise and the fall, which also avoids dividing by it.
float WheelFrictionCurve::evaluate(float slip) const {
    float s = std::fabs(slip), v;
    if (extremumSlip <= 0) {
        v = extremumValue;
    } else if (s <= extremumSlip) {
        // Smooth rise (Hermite) from 0 to the extremum with zero slope at the top.
        float t = s / extremumSlip;
        v = extremumValue * (t * (2 - t));
    } else if (s < asymptoteSlip && asymptoteSlip > extremumSlip) {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        float e = t * t * (3 - 2 * t);
        v = extremumValue + (asymptoteValue - extremumValue) * e;
    } else {
        v = asymptoteValue;
    }
    v *= stiffness;
    return slip < 0 ? -v : v;
}

void WheelCollider::onEnable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->addWheel(this);
}
// A disabled wheel gets no more passes, so grounded_ is cleared here; otherwise isGrounded and
// getGroundHit would go on reporting the last contact.
void WheelCollider::onDisable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeWheel(this);
    grounded_ = false;
}

// The search starts at the wheel's own node and climbs, passing over bodies that are disabled, so
// the nearest active one wins. Null means the wheel has nothing to push.
Rigidbody* WheelCollider::attachedRigidbody() const {
    for (Node* n = node(); n; n = n->parent())
        if (auto* rb = n->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

// Both counts stay within 1..64, so frictionPass can divide dt by either of them.
void WheelCollider::configureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    substepThreshold_ = std::max(0.0f, speedThreshold);
    substepsBelow_ = std::clamp(stepsBelow, 1, 64);
    substepsAbove_ = std::clamp(stepsAbove, 1, 64);
}

// On false the caller's hit is left untouched. The contact part of hit_ comes from suspensionPass,
// the directions and slips from frictionPass.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(Vec3& pos, Quat& rot) const {
    // Without a pose from suspensionPass the wheel is placed from its node as if the spring were
    // at its target: a travel of 0.3 with target 0.5 puts the centre 0.15 below the top.
    if (!poseValid_) {
        pos =
            node()->transform().transformPoint(center) -
            node()->transform().up() * (suspensionDistance * (1 - suspensionSpring.targetPosition));
        rot = node()->transform().rotation() * Quat::euler(spinAngle_, steerAngle, camber);
        return;
    }
    // These frames were stored by the last suspensionPass, so with castWithoutRoll the shown wheel
    // leaves out the body's roll, just as the ray did.
    pos = castOrigin_ + castDown_ * suspensionLength_;
    rot = castFrame_ * Quat::euler(0, steerAngle, 0) * Quat::euler(spinAngle_, 0, 0) *
          Quat::euler(0, 0, camber);
}

// Casts one ray down the suspension and turns its length into a force along it. Nothing is applied
// here: the force, its point and the contact are stored for frictionPass. sprungMass_ must already
// be set for this step, and dt must be above zero.
void WheelCollider::suspensionPass(float dt) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    Rigidbody* rb = attachedRigidbody();
    btRigidBody* body = w && rb ? w->btBodyOf(rb) : nullptr;
    wasGrounded_ = grounded_;
    // Cleared before any early return, so a wheel without a body or without ground ends the step
    // ungrounded and with no force.
    grounded_ = false;
    suspensionForce_ = 0;
    if (!body) {
        poseValid_ = false;
        return;
    }
    const Transform& bt = rb->node()->transform();
    Quat bodyRot = bt.rotation().normalized();
    // Going through world space lets the wheel sit any number of nodes below the body.
    Vec3 anchorLocal = bt.inverseTransformPoint(node()->transform().transformPoint(center));
    if (castWithoutRoll) {
        Vec3 e = bodyRot.eulerAngles();
        castFrame_ = Quat::euler(e.x, e.y, 0);
    } else {
        castFrame_ = bodyRot;
    }
    castOrigin_ = bt.position() + castFrame_ * anchorLocal;
    castDown_ = castFrame_ * Vec3{0, -1, 0};
    poseValid_ = true;

    PhysicsWorld::Filter f;
    f.layerMask = layerMask;
    f.hitTriggers = false;
    f.ignoreBody = rb;
    RaycastHit h;
    // The ray starts at the suspension top, so it must cover the full travel plus the radius to
    // find ground that the fully extended tyre just touches: 0.3 + 0.5 = 0.8.
    float reach = suspensionDistance + radius;
    if (!w->raycast(castOrigin_, castDown_, reach, f, h)) {
        suspensionLength_ = suspensionDistance;
        compression_ = 0;
        // The negative length marks that there is no previous contact, so the first step after
        // landing has no damper force from an old length.
        lastSuspensionLength_ = -1;
        hit_ = WheelHit{};
        return;
    }
    grounded_ = true;
    float penetration = std::max(0.0f, radius - h.distance);
    // With radius 0.5 and travel 0.3, a hit at 0.65 leaves a length of 0.15, so travel is 0.15 and
    // compression 0.5. A hit closer than the radius gives length 0, and the rest is counted as
    // penetration.
    suspensionLength_ = std::clamp(h.distance - radius, 0.0f, suspensionDistance);
    float travel = suspensionDistance - suspensionLength_;  // 0 extended .. distance compressed
    compression_ = suspensionDistance > 0 ? travel / suspensionDistance : 1.0f;
    // Positive while the suspension shortens, so the damper adds force on compression and takes it
    // away on rebound.
    float compressSpeed =
        lastSuspensionLength_ >= 0 ? (lastSuspensionLength_ - suspensionLength_) / dt : 0.0f;
    lastSuspensionLength_ = suspensionLength_;
    Vec3 up = -castDown_;
    // The sprung weight along the suspension, the spring about the target, the damper, and a
    // stiff bump stop when the tyre itself is pressed in.
    float weight = sprungMass_ * std::max(0.0f, dot(-w->gravity, up));
    float target = suspensionSpring.targetPosition * suspensionDistance;
    // The damper is capped so that one step cannot reverse the compression speed of the sprung
    // mass (an explicit step with a stiffer damper rings at the step rate).
    float damper = std::min(suspensionSpring.damper, 0.5f * std::max(sprungMass_, 1.0f) / dt);
    float force = weight + suspensionSpring.spring * (travel - target) + damper * compressSpeed;
    // The bump stop is eight times as stiff as the spring: 0.01 of penetration at 35000 adds 2800
    // N.
    force += suspensionSpring.spring * 8.0f * penetration;
    // The ground can push the wheel but not pull it, so a fast rebound ends at zero force.
    suspensionForce_ = std::max(0.0f, force);
    forcePoint_ = h.point + up * std::min(forceAppPointDistance, radius + suspensionDistance);
    hit_.collider = h.collider;
    hit_.point = h.point;
    hit_.normal = h.normal;
    hit_.force = suspensionForce_;
    hit_.material = h.collider ? h.collider->material : nullptr;
}

// Works out the tyre forces from what suspensionPass stored, applies them together with the
// suspension force and advances the wheel's spin. The forward force is found first, then the
// sideways one, and both are limited together before they reach the body.
void WheelCollider::frictionPass(float dt) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    Rigidbody* rb = attachedRigidbody();
    btRigidBody* body = w && rb ? w->btBodyOf(rb) : nullptr;
    // Inertia of a solid disc: mass 20 and radius 0.5 give 2.5. The floor keeps the divisions
    // below valid for a tiny or massless wheel.
    float inertia = std::max(0.05f, 0.5f * mass * radius * radius);
    auto spinFree = [&](float h) {
        float t = motorTorque - wheelDampingRate * angularVelocity_;
        angularVelocity_ += t / inertia * h;
        float b = brakeTorque / inertia * h;
        // The brake takes away at most the speed that is left, so it stops the wheel and cannot
        // turn it backwards.
        angularVelocity_ = std::fabs(angularVelocity_) <= b
                               ? 0.0f
                               : angularVelocity_ - std::copysign(b, angularVelocity_);
    };
    if (!body) return;
    if (!grounded_) {
        spinFree(dt);
        rpm_ = angularVelocity_ * 60.0f / (2 * kPi);
        // Wrapping at 360 degrees keeps the angle small, so it does not lose float precision on a
        // long drive.
        spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * 180.0f / kPi, 360.0f);
        return;
    }
    Vec3 n = hit_.normal.sqrMagnitude() > 0 ? hit_.normal : -castDown_;
    Vec3 steerFwd = castFrame_ * (Quat::euler(0, steerAngle, 0) * Vec3::forward());
    // The steering direction is laid into the ground plane, so tyre forces run along the surface.
    // If it points straight along the normal nothing is left of it, and the unprojected direction
    // is used.
    Vec3 fwd = projectOnPlane(steerFwd, n).normalized();
    if (fwd.sqrMagnitude() == 0) fwd = steerFwd;
    Vec3 side = cross(n, fwd).normalized();
    Vec3 v = rb->getPointVelocity(hit_.point);
    Rigidbody* groundBody = hit_.collider ? hit_.collider->attachedRigidbody() : nullptr;
    // Slip is measured against the ground's own motion, so a wheel standing on a moving body sees
    // no slip from being carried along.
    if (groundBody) v -= groundBody->getPointVelocity(hit_.point);
    float vLong = dot(v, fwd), vLat = dot(v, side);
    float load = suspensionForce_;
    Vec3 g = w->gravity;

    // Longitudinal: spin the wheel in sub-steps against the tyre force.
    int steps = std::fabs(vLong) < substepThreshold_ ? substepsBelow_ : substepsAbove_;
    float h = dt / steps;
    float fLongSum = 0, slipLong = 0;
    // The floor of 1 m/s keeps slip finite when the car is almost standing.
    const float vRef = std::max(std::fabs(vLong), 1.0f);
    for (int i = 0; i < steps; ++i) {
        // Ground speed stays fixed through the sub-steps and only the spin changes. At 22 rad/s,
        // radius 0.5 and 10 m/s the slip is (11 - 10) / 10 = 0.1.
        slipLong = (angularVelocity_ * radius - vLong) / vRef;
        float fl = forwardFriction.evaluate(slipLong) * load;
        // The force that drives the car forward slows the wheel, hence the minus; this feedback
        // brings the spin towards the ground speed.
        float t = motorTorque - fl * radius - wheelDampingRate * angularVelocity_;
        angularVelocity_ += t / inertia * h;
        float b = brakeTorque / inertia * h;
        angularVelocity_ = std::fabs(angularVelocity_) <= b
                               ? 0.0f
                               : angularVelocity_ - std::copysign(b, angularVelocity_);
        fLongSum += fl;
    }
    // The body gets one force for the whole step, so it takes the mean of the sub-steps.
    float fLong = fLongSum / steps;
    float peakLong = std::max(forwardFriction.extremumValue, forwardFriction.asymptoteValue) *
                     forwardFriction.stiffness * load;
    // Held by the brake at low speed: exactly the force that stops the contact and holds the
    // weight, within the grip and the brake's torque.
    if (std::fabs(vLong) < 1.0f && brakeTorque > std::fabs(motorTorque) &&
        std::fabs(angularVelocity_) * radius < 0.5f) {
        // The first term removes half the speed in one step, the second cancels gravity along the
        // wheel. For 300 kg at 0.2 m/s and dt 0.02 on level ground that is -1500 N, which takes
        // off 0.1 m/s.
        float hold = -sprungMass_ * (0.5f * vLong / dt + dot(g, fwd));
        float limit = std::min(peakLong, brakeTorque / std::max(radius, 0.01f));
        fLong = std::clamp(hold, -limit, limit);
        // The wheel counts as locked here, so the reported slip comes from the ground speed alone.
        angularVelocity_ = 0;
        slipLong = -vLong / vRef;
    }

    // Lateral: slip-curve force, never more than what stops the sideways motion this step.
    float slipLat = vLat / std::max(std::fabs(vLong), 1.0f);
    float fLat = -sidewaysFriction.evaluate(slipLat) * load;
    float stop = -sprungMass_ * (0.5f * vLat / dt + dot(g, side));
    float peakLat = std::max(sidewaysFriction.extremumValue, sidewaysFriction.asymptoteValue) *
                    sidewaysFriction.stiffness * load;
    float speed = v.magnitude();
    // Near standstill the curve gives almost no force for almost no slip, so the stopping force
    // takes its place, limited by the grip. This is what holds a parked car across a slope.
    if (speed < 1.0f) {
        fLat = std::clamp(stop, -peakLat, peakLat);
    } else if ((fLat < 0) == (stop < 0) && std::fabs(fLat) > std::fabs(stop)) {
        fLat = stop;
    }
    // Friction circle: the combined force stays within the larger of the two peaks.
    float peak = std::max(peakLong, peakLat);
    // With both peaks at 3000 and both forces at 3000 the total is about 4243, so each is scaled
    // to about 2121 and the direction is kept.
    float total = std::sqrt(fLong * fLong + fLat * fLat);
    if (total > peak && total > 0) {
        fLong *= peak / total;
        fLat *= peak / total;
    }

    Vec3 force = n * 0.0f + (-castDown_) * suspensionForce_ + fwd * fLong + side * fLat;
    bool asleep = body->getActivationState() == ISLAND_SLEEPING;
    // A sleeping body is left alone unless there is motor torque or the contact moves, so a parked
    // car can stay asleep and still wakes when driven.
    bool driving =
        std::fabs(motorTorque) > 1e-3f || std::fabs(vLong) > 0.05f || std::fabs(vLat) > 0.05f;
    if (!asleep || driving) {
        // Bullet expects the point of attack relative to the centre of mass, not in world space.
        btVector3 rel = toBt(forcePoint_) - body->getCenterOfMassPosition();
        body->applyForce(toBt(force), rel);
        if (driving && asleep) body->activate(true);
        // The ground body gets the opposite force at the contact itself, even when
        // forceAppPointDistance raises the point on the car.
        if (groundBody) groundBody->addForceAtPosition(-force, hit_.point);
    }
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;
    hit_.forwardSlip = slipLong;
    hit_.sidewaysSlip = slipLat;
    rpm_ = angularVelocity_ * 60.0f / (2 * kPi);
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * 180.0f / kPi, 360.0f);
}

// ---- the world's wheel pass ----

void PhysicsWorld::simulateWheels(float dt) {
    // Live wheels grouped by body; each body's weight is shared by the lever rule.
    std::vector<WheelCollider*> live;
    live.reserve(wheels.size());
    // Entries whose wheel no longer exists are erased on the way, and the index stays put then
    // because the next entry moves into the slot. Disabled wheels stay in the list but are not
    // simulated.
    for (size_t i = 0; i < wheels.size();) {
        auto* wc = static_cast<WheelCollider*>(Object::lookup(wheels[i]));
        if (!wc) {
            wheels.erase(wheels.begin() + long(i));
            continue;
        }
        if (wc->isActiveAndEnabled()) live.push_back(wc);
        ++i;
    }
    std::vector<char> done(live.size(), 0);
    for (size_t i = 0; i < live.size(); ++i) {
        if (done[i]) continue;
        Rigidbody* rb = live[i]->attachedRigidbody();
        std::vector<size_t> group;
        // Wheels without a body form a group too; their mass is 0 and suspensionPass marks them as
        // ungrounded.
        for (size_t j = i; j < live.size(); ++j)
            if (!done[j] && live[j]->attachedRigidbody() == rb) {
                group.push_back(j);
                done[j] = 1;
            }
        float mass = rb ? rb->mass() : 0;
        size_t k = group.size();
        std::vector<float> share(k, 1.0f / k);
        if (rb && k >= 2) {
            // Minimum-norm weights with sum 1 and zero moment about the centre of mass.
            const Transform& bt = rb->node()->transform();
            Vec3 com = rb->centerOfMass();
            std::vector<float> x(k), z(k);
            for (size_t a = 0; a < k; ++a) {
                WheelCollider* wc = live[group[a]];
                Vec3 p =
                    bt.inverseTransformPoint(wc->node()->transform().transformPoint(wc->center)) -
                    com;
                x[a] = p.x;
                z[a] = p.z;
            }
            // Finds shares that balance the body about its centre of mass. Two wheels at z = 1 and
            // z = -2 get 2/3 and 1/3, because 1 * 2/3 - 2 * 1/3 = 0. Returns false when the
            // positions do not settle the answer.
            auto solve = [&](bool useX) {
                // Rows: 1, z, (x). M = A A^T, w = A^T M^-1 b with b = (1, 0, 0).
                int r = useX ? 3 : 2;
                double M[3][3] = {};
                auto row = [&](int q, size_t a) {
                    return q == 0 ? 1.0 : (q == 1 ? double(z[a]) : double(x[a]));
                };
                for (int p = 0; p < r; ++p)
                    for (int q = 0; q < r; ++q)
                        for (size_t a = 0; a < k; ++a) M[p][q] += row(p, a) * row(q, a);
                // Solve M y = (1, 0, 0) by Cramer / Gauss.
                double y[3] = {1, 0, 0};
                for (int c = 0; c < r; ++c) {
                    int piv = c;
                    for (int q = c + 1; q < r; ++q)
                        if (std::fabs(M[q][c]) > std::fabs(M[piv][c])) piv = q;
                    // A pivot near zero means the rows depend on each other, for example when all
                    // wheels lie on one line and x adds nothing new.
                    if (std::fabs(M[piv][c]) < 1e-9) return false;
                    std::swap(M[c], M[piv]);
                    std::swap(y[c], y[piv]);
                    // Each column is cleared above and below the pivot, so one division per row
                    // finishes the solution.
                    for (int q = 0; q < r; ++q) {
                        if (q == c) continue;
                        double fct = M[q][c] / M[c][c];
                        for (int e = c; e < r; ++e) M[q][e] -= fct * M[c][e];
                        y[q] -= fct * y[c];
                    }
                }
                for (int c = 0; c < r; ++c) y[c] /= M[c][c];
                float sum = 0;
                for (size_t a = 0; a < k; ++a) {
                    double v = 0;
                    for (int p = 0; p < r; ++p) v += row(p, a) * y[p];
                    // A wheel that would have to pull the body down gets no share, and the others
                    // are scaled so that the sum is 1 again.
                    share[a] = std::max(0.0f, float(v));
                    sum += share[a];
                }
                if (sum <= 0) return false;
                for (float& s : share) s /= sum;
                return true;
            };
            // Balance in both directions needs three wheels. If that fails only z is balanced, and
            // if that fails too the wheels share equally.
            if (!solve(k >= 3) && !solve(false)) std::fill(share.begin(), share.end(), 1.0f / k);
        }
        // Both passes read sprungMass_, so the shares are handed out before either runs.
        for (size_t a = 0; a < k; ++a) live[group[a]]->sprungMass_ = mass * share[a];
        for (size_t a : group) live[a]->suspensionPass(dt);
        for (size_t a : group) live[a]->frictionPass(dt);
    }
}

}  // namespace mc
