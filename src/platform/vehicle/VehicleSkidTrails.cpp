// VehicleController: skid trails, the marks that sliding wheels leave on the ground.
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/SkidMarks.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

float VehicleController::skidSlipOf(const WheelHit& hit) {
    return std::max(std::fabs(hit.sidewaysSlip), std::fabs(hit.forwardSlip) * 0.5f);
}

SkidMarks* VehicleController::trailLayer() {
    if (SkidMarks* s = skidTrails.get()) return s;
    SkidMarks* s = Node::findObjectOfType<SkidMarks>();
    if (!s) {
        // A scene object, so the marks stay where they were laid when the bike moves on.
        s = Node::create("SkidTrails")->addComponent<SkidMarks>();
        s->maxMarks = 2048;
        s->markWidth = 0.16f;  // a motorbike tyre
        if (skidMaterial) {
            s->material = skidMaterial;
            s->color = Color(1, 1, 1, 0.85f);  // the material's colour is the marks' colour
        }
    }
    skidTrails = s;
    return s;
}

void VehicleController::laySkidTrails() {
    // One mark per real tyre: the paired colliders of a bike share a contact patch.
    WheelCollider* tyres[kWheelCount] = {};
    int slots[kWheelCount] = {};
    int n = 0;
    if (frontWheelCollider && rearWheelCollider) {
        tyres[n] = frontWheelCollider.get(), slots[n++] = FrontLeft;
        tyres[n] = rearWheelCollider.get(), slots[n++] = RearLeft;
    } else {
        for (int i = 0; i < kWheelCount; ++i)
            if (WheelCollider* w = wheelColliders[i].get()) tyres[n] = w, slots[n++] = i;
    }
    // Along the ground: a bike dropping onto its wheels is not sliding.
    const float groundKmh = std::fabs(forwardSpeed()) * 3.6f;
    for (int k = 0; k < n; ++k) {
        const int i = slots[k];
        WheelHit hit;
        const bool grounded = tyres[k]->getGroundHit(hit);
        const int e = groundEntry_[i];
        const float threshold = e >= 0 && size_t(e) < groundFrictions.size()
                                    ? groundFrictions[size_t(e)].slip
                                    : driftSlipThreshold;
        const float slip = grounded ? skidSlipOf(hit) : 0.0f;
        if (!grounded || groundKmh < skidTrailMinSpeed || slip <= threshold) {
            skidStrip_[i] = -1;  // the trail ends; the next skid starts a new one
            continue;
        }
        SkidMarks* layer = trailLayer();
        if (!layer) return;
        const float intensity = std::clamp((slip - threshold) * 2.0f, 0.2f, 1.0f);
        skidStrip_[i] = layer->addSkidMark(hit.point, hit.normal, intensity, skidStrip_[i]);
    }
}

}  // namespace mc
