// VehicleController friction: the drift and stock friction set-ups of each wheel and the
// ground-friction table (physics material names and terrain texture indexes) applied per step.
#include <algorithm>
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleHandlingHooks.h"

namespace mc {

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
        wheel.forceAppPointDistance = clampf(wheel.forceAppPointDistance, 0.1f, 1.0f);
    } else {
        wheel.forwardFriction.extremumSlip = s.forwardExtremumSlip;
        wheel.forwardFriction.extremumValue = s.forwardExtremumValue;
        wheel.forwardFriction.asymptoteSlip = s.forwardAsymptoteSlip;
        wheel.forwardFriction.asymptoteValue = s.forwardAsymptoteValue;
        wheel.forwardFriction.stiffness = s.forwardStiffness;
        wheel.sidewaysFriction.extremumSlip = s.sidewaysExtremumSlip;
        wheel.sidewaysFriction.extremumValue = s.sidewaysExtremumValue;
        wheel.sidewaysFriction.asymptoteSlip = s.sidewaysAsymptoteSlip;
        wheel.sidewaysFriction.asymptoteValue = s.sidewaysAsymptoteValue;
        wheel.sidewaysFriction.stiffness = s.sidewaysStiffness;
        wheel.forceAppPointDistance = s.forceAppPointDistance;
    }
}

void VehicleController::applyFrontRearFriction() {
    for (auto& h : wheelColliders)
        if (WheelCollider* w = h.get()) applyWheelFriction(*w);
}

const GroundFriction* VehicleController::groundFrictionFor(const PhysicsMaterial* m) const {
    if (!m) return nullptr;
    for (const auto& g : groundFrictions)
        if (g.material.get() == m) return &g;
    std::string name = m->materialName();
    for (const auto& g : groundFrictions)
        if (!g.materialName.empty() && g.materialName == name) return &g;
    return nullptr;
}

void VehicleController::updateGroundFriction() {
    // Traction helper: less sideways grip while the rear already slides, so slides stay
    // catchable instead of snapping back.
    float rearSlip = 0;
    for (int i : {RearLeft, RearRight}) {
        WheelHit hit;
        if (WheelCollider* w = wheelColliders[i].get(); w && w->getGroundHit(hit)) rearSlip = std::max(rearSlip, std::fabs(hit.sidewaysSlip));
    }
    tractionHelpedSidewaysStiffness = useTractionHelper ? clampf(1.0f - tractionHelperStrength * rearSlip, 0.5f, 1.0f) : 1.0f;
    VehicleHandlingHooks* hooks = handlingHooks();
    for (int i = 0; i < kWheelCount; ++i) {
        WheelCollider* w = wheelColliders[i].get();
        if (!w || !setup_[i].recorded) continue;
        WheelHit hit;
        bool grounded = w->getGroundHit(hit);
        if (hooks && hooks->vehicleWheelContact(*this, i, *w, grounded ? &hit : nullptr)) continue;
        const GroundFriction* g = nullptr;
        if (grounded && hit.collider) {
            bool terrain = hit.material && hit.material->materialName() == terrainMaterialName;
            if (terrain && useTerrainSplatMapForGroundFrictions) {
                if (auto* tc = dynamic_cast<TerrainCollider*>(hit.collider)) {
                    int tex = tc->dominantTextureIndex(hit.point);
                    if (tex >= 0 && tex < int(terrainSplatMapIndex.size())) {
                        int entry = terrainSplatMapIndex[size_t(tex)];
                        if (entry >= 0 && entry < int(groundFrictions.size())) g = &groundFrictions[size_t(entry)];
                    }
                }
            }
            if (!g) g = groundFrictionFor(hit.material.get());
        }
        float fwdK = g ? g->forwardStiffness : 1.0f;
        float sideK = g ? g->sidewaysStiffness : 1.0f;
        w->forwardFriction.stiffness = setup_[i].forwardStiffness * fwdK;
        w->sidewaysFriction.stiffness = setup_[i].sidewaysStiffness * sideK * tractionHelpedSidewaysStiffness *
                                        (i >= RearLeft ? 1.0f - 0.5f * handbrakeInput : 1.0f);
        w->suspensionSpring.damper = setup_[i].damper * (g ? g->damp : 1.0f);
    }
}

}  // namespace mc
