// VehicleHandling ground: each wheel's contact with dirt roads (counts as sand) and with the
// painted off-road terrain (off-road share, sand textures 0 and 3, grip from the ground table
// scaled by the off-road ability), and the rough-ground drag, rolling sound, skid colour and dust.
#include <cmath>
#include "controls/VehicleHandling.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameMath.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Matches by pointer or by equal name, so a separate material object with the dirt road's name
// also counts. Unnamed materials match only by pointer, and with no dirt material set nothing
// matches.
bool isDirtRoad(const PhysicsMaterial* m) {
    const PhysicsMaterial* dirt = VehicleHandling::dirtRoadMaterial.get();
    if (!m || !dirt) return false;
    return m == dirt ||
           (!dirt->materialName().empty() && m->materialName() == dirt->materialName());
}

bool isSandTexture(int index) { return index == 0 || index == 3; }
}  // namespace

// The per-wheel flag makes repeated calls harmless: the share moves only when the wheel's state
// changes. Steps of 0.25 are exact in float, so the sum returns to exactly 0, which the `> 0`
// tests in roughGround rely on.
void VehicleHandling::setSand(int wheel, bool on) {
    if (on && !sandSet[wheel]) {
        sandValue += 0.25f;
        sandSet[wheel] = true;
    } else if (!on && sandSet[wheel]) {
        sandValue -= 0.25f;
        sandSet[wheel] = false;
    }
    if (on) onSand = true;
}

void VehicleHandling::setOffroad(int wheel, bool on) {
    if (on && !offroadSet[wheel]) {
        offroadValue += 0.25f;
        offroadSet[wheel] = true;
    } else if (!on && offroadSet[wheel]) {
        offroadValue -= 0.25f;
        offroadSet[wheel] = false;
    }
    // One wheel is enough to raise the flag, and a wheel leaving does not lower it here;
    // offroadValue is what follows the wheels.
    if (on) onOffroad = true;
}

// Returns true only once the wheel's stiffness has been set from the ground table; each false
// return leaves its friction untouched. A null hit clears the wheel's sand and off-road marks,
// while in the menu they stay as they were.
bool VehicleHandling::vehicleWheelContact(VehicleController& vc, int i, WheelCollider& wheel,
                                          const WheelHit* hit) {
    if (TheManager::menu || i < 0 || i >= kWheels) return false;
    const PhysicsMaterial* mat = hit ? hit->material.get() : nullptr;
    setSand(i, isDirtRoad(mat));

    bool terrain = vc.useTerrainSplatMapForGroundFrictions && mat &&
                   mat->materialName() == vc.terrainMaterialName;
    if (!terrain) {
        setOffroad(i, false);
        return false;
    }
    setOffroad(i, true);
    const auto* tc = dynamic_cast<const TerrainCollider*>(hit->collider);
    if (!tc) return false;
    std::vector<float> mix = tc->terrainTextureWeights(hit->point);
    int tex = -1;
    // A texture must cover more than half the spot: weights 0.6 and 0.4 pick the first, while 0.5
    // and 0.5 pick none and leave tex at -1.
    for (size_t k = 0; k < mix.size(); ++k)
        if (mix[k] > 0.5f) tex = int(k);
    if (tex < 0) return false;
    // Replaces the dirt-road result from above. It comes before the table lookups, so a sand
    // texture without a friction entry still counts as sand.
    setSand(i, isSandTexture(tex));
    if (tex >= int(vc.terrainSplatMapIndex.size())) return false;
    int entry = vc.terrainSplatMapIndex[size_t(tex)];
    if (entry < 0 || entry >= int(vc.groundFrictions.size())) return false;
    const GroundFriction& g = vc.groundFrictions[size_t(entry)];
    float ability = effectiveOffroadAbility(TheManager::currentOffroadAbility);
    // Computed from the table value, not from the wheel's current stiffness, so repeated contacts
    // do not compound the ability factor.
    wheel.forwardFriction.stiffness = g.forwardStiffness * ability;
    wheel.sidewaysFriction.stiffness =
        g.sidewaysStiffness * vc.tractionHelpedSidewaysStiffness * ability;
    if (TheManager::driftMode) {
        vc.driftFriction = true;
        vc.applyWheelFriction(wheel);
    }
    return true;
}

void VehicleHandling::roughGround(VehicleController& vc) {
    bool rough = offroadValue > 0 || sandValue > 0;
    if (Rigidbody* rb = vc.rigidbody())
        rb->setDrag(roughGroundDrag(offroadValue, sandValue, TheManager::currentOffroadAbility));
    // The sound source and skid material are shared through TheManager, so only the player's car
    // may change them; drag and dust are handled for whichever car is passed in.
    bool player = TheManager::drv_controller.get() == &vc;
    if (AudioSource* s = player ? TheManager::offroadAudioSource.get() : nullptr) {
        Node* n = s->node();
        if (rough) {
            if (!n->activeSelf()) n->setActive(true);
            // At speed 25 with two wheels off-road this gives 0.5 * 0.5 = 0.25; from speed 50 up
            // only the wheel share matters.
            s->volume = clamp01(vc.speed / 50.0f) * offroadValue;
            if (!s->isPlaying()) s->play();
        } else if (n->activeSelf()) {
            s->stop();
            n->setActive(false);
        }
    }
    if (Material* skid = player ? TheManager::skidMat.get() : nullptr) {
        Color want = rough ? Color(1, 0.5f, 0, 1) : Color(0, 0, 0, 1);
        Color now = skid->color();
        if (now.r != want.r || now.g != want.g || now.b != want.b || now.a != want.a)
            skid->setColor(want);
    }
    if (ParticleSystem* dust = vc.defaultOffroadParticles.get()) {
        // Dust depends on sand alone, so off-road terrain without a sand texture raises none.
        dust->emissionEnabled = sandValue > 0;
        if (sandValue > 0) dust->startColor = dustColor(currentLightStrenght, sandValue);
    }
}

}  // namespace mc
