// VehicleController friction: the drift and stock friction set-ups of each wheel and the
// ground-friction table (physics material names and terrain texture indexes) applied per step.
#include <algorithm>
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleHandlingHooks.h"

namespace mc {

// Sets the grip of each wheel in two layers. applyWheelFriction shapes the slip curves, either
// from fixed drift values or from the set-up recorded in setup_. updateGroundFriction then finds
// the ground entry under each wheel, stores its index in groundEntry_ and scales the recorded
// stiffness and damper by that entry. The particles and the skid clip choice read groundEntry_
// afterwards, so the contact pass has to come first. Wheels without a recorded set-up are left
// untouched by both layers.
void VehicleController::applyWheelFriction(WheelCollider& wheel) {
    int i = -1;
    for (int k = 0; k < kWheelCount; ++k)
        if (wheelColliders[k].get() == &wheel) i = k;
    if (i < 0 || !setup_[i].recorded) return;
    const WheelSetupData& s = setup_[i];
    if (driftFriction) {
        // Drift curves: loose forward grip, a wide sideways plateau.
        wheel.forwardFriction.extremumSlip = 0.25f;
        wheel.forwardFriction.extremumValue = 1.0f;
        wheel.forwardFriction.asymptoteSlip = 0.8f;
        wheel.forwardFriction.asymptoteValue = 0.5f;
        wheel.sidewaysFriction.extremumSlip = 0.4f;
        wheel.sidewaysFriction.extremumValue = 1.0f;
        wheel.sidewaysFriction.asymptoteSlip = 0.5f;
        wheel.sidewaysFriction.asymptoteValue = 0.75f;
        // Clamps the wheel's present value, so 0 becomes 0.1 and 0.3 stays. Stiffness is not set
        // in this branch because updateGroundFriction derives it from the recorded values.
        wheel.forceAppPointDistance = clampf(wheel.forceAppPointDistance, 0.1f, 1.0f);
    } else {
        wheel.forwardFriction.extremumSlip = s.forwardExtremumSlip;
        wheel.forwardFriction.extremumValue = s.forwardExtremumValue;
        wheel.forwardFriction.asymptoteSlip = s.forwardAsymptoteSlip;
        wheel.forwardFriction.asymptoteValue = s.forwardAsymptoteValue;
        // Restoring stiffness also drops the ground factors until updateGroundFriction multiplies
        // them in again.
        wheel.forwardFriction.stiffness = s.forwardStiffness;
        wheel.sidewaysFriction.extremumSlip = s.sidewaysExtremumSlip;
        wheel.sidewaysFriction.extremumValue = s.sidewaysExtremumValue;
        wheel.sidewaysFriction.asymptoteSlip = s.sidewaysAsymptoteSlip;
        wheel.sidewaysFriction.asymptoteValue = s.sidewaysAsymptoteValue;
        wheel.sidewaysFriction.stiffness = s.sidewaysStiffness;
        wheel.forceAppPointDistance = s.forceAppPointDistance;
    }
}

// Changing driftFriction does not touch the wheels by itself; this pushes the chosen curves to the
// wheels that exist.
void VehicleController::applyFrontRearFriction() {
    for (auto& h : wheelColliders)
        if (WheelCollider* w = h.get()) applyWheelFriction(*w);
}

const GroundFriction* VehicleController::groundFrictionFor(const PhysicsMaterial* m) const {
    if (!m) return nullptr;
    for (const auto& g : groundFrictions)
        if (g.material.get() == m) return &g;
    // Names are tried only after no entry matched by object, so an exact material wins over an
    // earlier entry with the same name. Entries with an empty name are skipped, or they would
    // match an unnamed surface.
    std::string name = m->materialName();
    for (const auto& g : groundFrictions)
        if (!g.materialName.empty() && g.materialName == name) return &g;
    return nullptr;
}

int VehicleController::groundFrictionIndex(int wheel) const {
    return wheel >= 0 && wheel < kWheelCount ? groundEntry_[wheel] : -1;
}

int VehicleController::groundEntryFor(const WheelHit& hit) const {
    if (!hit.collider) return -1;
    bool terrain = hit.material && hit.material->materialName() == terrainMaterialName;
    if (terrain && useTerrainSplatMapForGroundFrictions) {
        if (auto* tc = dynamic_cast<const TerrainCollider*>(hit.collider)) {
            int tex = tc->dominantTextureIndex(hit.point);
            // With terrainSplatMapIndex {0, 3, 1}, dominant texture 2 gives entry 1. A texture or
            // entry out of range falls through to the lookup by material.
            if (tex >= 0 && tex < int(terrainSplatMapIndex.size())) {
                int entry = terrainSplatMapIndex[size_t(tex)];
                if (entry >= 0 && entry < int(groundFrictions.size())) return entry;
            }
        }
    }
    const GroundFriction* g = groundFrictionFor(hit.material.get());
    // g points into the groundFrictions array, so the pointer difference is its index.
    return g ? int(g - groundFrictions.data()) : -1;
}

void VehicleController::updateGroundFriction() {
    // Traction helper: less sideways grip while the rear already slides, so slides stay
    // catchable instead of snapping back.
    float rearSlip = 0;
    for (int i : {RearLeft, RearRight}) {
        WheelHit hit;
        if (WheelCollider* w = wheelColliders[i].get(); w && w->getGroundHit(hit))
            rearSlip = std::max(rearSlip, std::fabs(hit.sidewaysSlip));
    }
    // With strength 0.2, a rear slip of 0.5 gives 1 - 0.1 = 0.9. The floor of 0.5 is reached at
    // slip 2.5, so the helper takes at most half the sideways grip.
    tractionHelpedSidewaysStiffness =
        useTractionHelper ? clampf(1.0f - tractionHelperStrength * rearSlip, 0.5f, 1.0f) : 1.0f;
    VehicleHandlingHooks* hooks = handlingHooks();
    for (int i = 0; i < kWheelCount; ++i) {
        // Cleared before the early exits, so a missing or airborne wheel does not keep the ground
        // of the previous step.
        groundEntry_[i] = -1;
        WheelCollider* w = wheelColliders[i].get();
        if (!w || !setup_[i].recorded) continue;
        WheelHit hit;
        bool grounded = w->getGroundHit(hit);
        if (grounded) groundEntry_[i] = groundEntryFor(hit);
        const GroundFriction* g =
            groundEntry_[i] >= 0 ? &groundFrictions[size_t(groundEntry_[i])] : nullptr;
        // Scaled from the recorded damper, not the current one, or the factor would compound every
        // step. It is set before the hook, so a hook that returns true replaces only the
        // stiffness.
        w->suspensionSpring.damper = setup_[i].damper * (g ? g->damp : 1.0f);
        // groundEntry_ for this wheel is already set when the hook runs. g points into
        // groundFrictions and is read after the hook returns, so a hook must not add or remove
        // entries.
        if (hooks && hooks->vehicleWheelContact(*this, i, *w, grounded ? &hit : nullptr)) continue;
        float fwdK = g ? g->forwardStiffness : 1.0f;
        float sideK = g ? g->sidewaysStiffness : 1.0f;
        w->forwardFriction.stiffness = setup_[i].forwardStiffness * fwdK;
        // Full handbrake halves the sideways grip of the rear pair. For a recorded stiffness of 1,
        // ground 0.8, helper 0.9 and full handbrake the result is 1 * 0.8 * 0.9 * 0.5 = 0.36.
        w->sidewaysFriction.stiffness = setup_[i].sidewaysStiffness * sideK *
                                        tractionHelpedSidewaysStiffness *
                                        (i >= RearLeft ? 1.0f - 0.5f * handbrakeInput : 1.0f);
    }
    updateGroundEffects();
}

void VehicleController::updateGroundEffects() {
    // Each table entry with particles gets one emitter at the rear wheel, made the first time a
    // wheel rolls on that ground; it emits while a wheel is on that ground and the car moves.
    if (groundParticles_.size() < groundFrictions.size())
        groundParticles_.resize(groundFrictions.size());
    WheelCollider* rear = rearWheelCollider.get();
    for (size_t e = 0; e < groundFrictions.size(); ++e) {
        bool on = false;
        for (int i = 0; i < kWheelCount; ++i) on = on || groundEntry_[i] == int(e);
        on = on && speed > 8;
        ParticleSystem* ps = groundParticles_[e].get();
        const std::string& path = groundFrictions[e].particlesPath;
        if (!ps && on && rear && !path.empty()) {
            if (const Node* tpl = Resources::loadTemplate(path)) {
                WheelHit hit;
                Vec3 at =
                    rear->getGroundHit(hit) ? hit.point : rear->node()->transform().position();
                Node* n = instantiate(tpl, node());
                n->transform().setPosition(at);
                ps = n->getComponentInChildren<ParticleSystem>(true);
                groundParticles_[e] = ps;
            }
        }
        // Also runs when the wheels have left this ground or the car is slow, which stops the
        // emission but keeps the emitter for the next contact.
        if (ps) ps->emissionEnabled = on;
    }
}

const std::string& VehicleController::currentSkidClip() const {
    // The ground under the rear wheels chooses the skid sound; the default skid elsewhere.
    for (int i : {RearLeft, RearRight}) {
        int e = groundEntry_[i];
        // The left rear wheel is asked first. An entry without a sound passes the choice to the
        // right wheel, then to the default clip.
        if (e >= 0 && !groundFrictions[size_t(e)].soundPath.empty())
            return groundFrictions[size_t(e)].soundPath;
    }
    return skidClipPath;
}

}  // namespace mc
