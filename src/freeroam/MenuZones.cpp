// MenuZones: the zone switches of the world and the navigation arrow.
#include "freeroam/MenuZones.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "freeroam/PickupAdapter.h"
#include "freeroam/NavArrow.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Shows and hides the zones of the world together with the connection pieces that belong between
// them. Each Disable method returns early when its zone is already hidden, so a repeated call
// leaves the connections alone. Apart from the port's, they then choose the pieces by which other
// zones are still shown. The city switches also set traffic, city details, camera range and
// head-light range, and they work from defaultCameraFar and defaultRange, which must hold the city
// values beforehand.
constexpr float kOuterZoneHeadLightRange = 150.0f;
constexpr float kOffroadFarFactor = 2.2f;
constexpr float kAirportFarFactor = 3.0f;

void setCameraFar(float far) {
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->farClip = far;
}
void setHeadLightRange(float range) {
    if (Light* l = TheManager::headLight.get()) l->range = range;
}
}  // namespace

void MenuZones::EnablePort() {
    if (GamePlayManager* g = owner().gpm.get()) GamePlayManager::show(g->portParent, true);
}

// The result is fixed here: whichever other zones are shown, the three city connections come on,
// and the airport to off-road piece keeps its state.
void MenuZones::DisablePort() {
    GamePlayManager* g = owner().gpm.get();
    if (!g || !GamePlayManager::shown(g->portParent)) return;
    GamePlayManager::show(g->portParent, false);
    GamePlayManager::show(g->cityOffroadConnection, true);
    GamePlayManager::show(g->cityAirportConnection, true);
    GamePlayManager::show(g->portCityConnection, true);
}

void MenuZones::EnableAirport() {
    GamePlayManager* g = owner().gpm.get();
    if (!g) return;
    GamePlayManager::show(g->airportParent, true);
    GamePlayManager::show(g->portCityConnection, false);
    GamePlayManager::show(g->cityOffroadConnection, false);
    GamePlayManager::show(g->airportOffroadConnection, true);
    GamePlayManager::show(g->cityAirportConnection, true);
}

void MenuZones::DisableAirport() {
    GamePlayManager* g = owner().gpm.get();
    if (!g || !GamePlayManager::shown(g->airportParent)) return;
    GamePlayManager::show(g->airportParent, false);
    // The two tests are independent, and the off-road one wins where both apply. With city and
    // off-road both shown, the airport to off-road piece is switched off and then on again, and
    // the city to airport piece ends hidden. With neither shown, the connections stay as they
    // were.
    if (GamePlayManager::shown(g->cityParent)) {
        GamePlayManager::show(g->airportOffroadConnection, false);
        GamePlayManager::show(g->portCityConnection, true);
        GamePlayManager::show(g->cityOffroadConnection, true);
    }
    if (GamePlayManager::shown(g->offroadParent)) {
        GamePlayManager::show(g->airportOffroadConnection, true);
        GamePlayManager::show(g->cityAirportConnection, false);
        GamePlayManager::show(g->cityOffroadConnection, true);
    }
}

void MenuZones::EnableOffroad() {
    GamePlayManager* g = owner().gpm.get();
    if (!g) return;
    // The off-road zone is created on the first call and reused afterwards, so its triggers are
    // attached once per instance. A failed template load leaves the handle empty, and the next
    // call tries again.
    if (!g->offroadParent)
        if (const Node* zone = Resources::loadTemplate("Misc/OffroadParent")) {
            g->offroadParent = instantiate(zone);
            attachWorldTriggers(g->offroadParent.get());
        }
    GamePlayManager::show(g->offroadParent, true);
    GamePlayManager::show(g->portCityConnection, false);
    GamePlayManager::show(g->cityAirportConnection, false);
    GamePlayManager::show(g->cityOffroadConnection, true);
    GamePlayManager::show(g->airportOffroadConnection, true);
}

void MenuZones::DisableOffroad() {
    GamePlayManager* g = owner().gpm.get();
    if (!g || !GamePlayManager::shown(g->offroadParent)) return;
    GamePlayManager::show(g->offroadParent, false);
    if (GamePlayManager::shown(g->cityParent)) {
        GamePlayManager::show(g->airportOffroadConnection, false);
        GamePlayManager::show(g->portCityConnection, true);
        GamePlayManager::show(g->cityOffroadConnection, true);
        GamePlayManager::show(g->cityAirportConnection, true);
    }
    // Runs after the city case so that it has the last word: with city and airport both shown, the
    // city to off-road piece ends hidden and the airport to off-road piece ends visible, while the
    // port to city piece stays on from the city case.
    if (GamePlayManager::shown(g->airportParent)) {
        GamePlayManager::show(g->airportOffroadConnection, true);
        GamePlayManager::show(g->cityAirportConnection, true);
        GamePlayManager::show(g->cityOffroadConnection, false);
    }
}

void MenuZones::EnableCity() {
    GamePlayManager* g = owner().gpm.get();
    if (!g) return;
    GamePlayManager::show(g->cityParent, true);
    // Takes back the longer view distance that DisableCity may have set; the head-light range
    // below is restored for the same reason.
    setCameraFar(defaultCameraFar);
    g->setTrafficCarsVisible(true);
    GamePlayManager::show(g->cityDetailsParent, true);
    setHeadLightRange(defaultRange);
}

void MenuZones::DisableCity() {
    GamePlayManager* g = owner().gpm.get();
    if (!g || !GamePlayManager::shown(g->cityParent)) return;
    // Later cases override earlier ones where they touch the same piece: airport over
    // off-road over port.
    if (GamePlayManager::shown(g->portParent)) {
        GamePlayManager::show(g->airportOffroadConnection, false);
        GamePlayManager::show(g->cityOffroadConnection, false);
        GamePlayManager::show(g->cityAirportConnection, false);
        GamePlayManager::show(g->portCityConnection, true);
    }
    if (GamePlayManager::shown(g->offroadParent)) {
        GamePlayManager::show(g->airportOffroadConnection, true);
        GamePlayManager::show(g->cityAirportConnection, false);
        GamePlayManager::show(g->portCityConnection, false);
        setHeadLightRange(kOuterZoneHeadLightRange);
        // Scales the city default and not the camera's present value, so repeated crossings do not
        // build up. With a default of 500 this gives 1100, and the airport case below replaces it
        // with 1500 when both zones are shown. If only the port is shown, view distance and
        // head-light range are left unchanged.
        setCameraFar(defaultCameraFar * kOffroadFarFactor);
    }
    if (GamePlayManager::shown(g->airportParent)) {
        GamePlayManager::show(g->airportOffroadConnection, true);
        GamePlayManager::show(g->cityAirportConnection, true);
        GamePlayManager::show(g->portCityConnection, false);
        GamePlayManager::show(g->cityOffroadConnection, false);
        setHeadLightRange(kOuterZoneHeadLightRange);
        setCameraFar(defaultCameraFar * kAirportFarFactor);
    }
    GamePlayManager::show(g->cityParent, false);
    g->setTrafficCarsVisible(false);
    GamePlayManager::show(g->cityDetailsParent, false);
}

// Returns null when the template cannot be loaded, so the caller has to check the result.
Node* MenuZones::InstantiateNavArrow(Node* lookTarget, Node* carPosition) {
    const Node* tpl = Resources::loadTemplate("Misc/NavArrow");
    if (!tpl) return nullptr;
    Node* arrow = instantiate(tpl);
    // The template may already carry the component; adding another would leave two of them moving
    // the same node.
    NavArrow* nav = arrow->getComponent<NavArrow>();
    if (!nav) nav = arrow->addComponent<NavArrow>();
    nav->target = lookTarget;
    nav->carTransform = carPosition;
    return arrow;
}

}  // namespace mc
