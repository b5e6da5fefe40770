// GarageShowroom: line-up, stepping, price and bars, purchase, wheel placement.
#include "garage/GarageShowroom.h"
#include "garage/MainGarageManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Tween.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Projector.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/FrontLens.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/PartProperties.h"
#include "profile/RearLensFlare.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

// Runs the line-up of bikes in the garage: creating them, stepping through them, showing price,
// bars and statistics, selling one and fitting its wheels. InstantiateCars creates and prepares
// the bikes once and shows the stored one; after that UpdateShowingCar moves the index and
// repoints the shared state at the new bike. Much of that state lives in the manager and in
// TheManager's static fields, above all the current bike's id, and several calls read it instead
// of taking a parameter, so it has to be set before them. A purchase goes from BuyCar through the
// dialog to BuyCarYes, which is where money is taken. Ownership is the number 1 stored under the
// bike's id.
bool owned(const std::string& id) { return Prefs::getInt(id) == 1; }

std::string displayName(const Node& car) {
    const PartProperties* p = car.getComponent<PartProperties>();
    // The node's own name is the fallback when the bike has no PartProperties or its name there is
    // empty.
    return p && !p->name.empty() ? p->name : car.name();
}

}  // namespace

Node* GarageShowroom::shownCar() const {
    const int n = g_.currentCarNumber;
    // Gives null for an index outside the list, which covers an empty line-up too, so callers test
    // the result before using it.
    return n >= 0 && n < static_cast<int>(g_.cars.size()) ? g_.cars[static_cast<size_t>(n)].get()
                                                          : nullptr;
}

// Runs for each bike while the line-up is loaded, so the shared pointers it sets end up on the
// last bike prepared; showCurrent points them at the shown one afterwards.
void GarageShowroom::prepareCar(Node* car) {
    StockCarProperties* s = car->getComponent<StockCarProperties>();
    CarKeeper* keeper = car->getComponent<CarKeeper>();
    PartKeeperSimple* parts = car->getComponent<PartKeeperSimple>();
    VehicleController* vc = car->getComponent<VehicleController>();
    if (!s) return;
    g_.carKeeper = keeper;
    if (parts) g_.currentPartsPosition = parts->partsParentPosition;
    TheManager::drv_controller = vc;
    TheManager::carObject = car;
    TheManager::EnableCarSounds(false);
    if (keeper) {
        // The wheel positions are recorded before SetSuspension is called below, so they hold the
        // values the bike was created with.
        if (Node* f = keeper->frontWheelCollider.get())
            s->stockFrontPositionX = f->transform().localPosition().x;
        if (Node* r = keeper->rearWheelCollider.get())
            s->stockRearPositionX = r->transform().localPosition().x;
    }
    TheManager::stockFrontPositionX = s->stockFrontPositionX;
    TheManager::stockRearPositionX = s->stockRearPositionX;
    float camber = s->stockCamber, height = s->stockSuspensionHeight;
    if (owned(s->carID)) {
        // The id has to be in place first, since GetCurrentCarValues is not told which bike to
        // load.
        TheManager::currentCarID = s->carID;
        TheManager::GetCurrentCarValues(false);
        camber = Prefs::getFloat(s->carID + "CurrentCamberValue");
        height = Prefs::getFloat(s->carID + "CurrentSuspensionHeightValue");
    } else {
        // A locked bike has no stored setup to use, so it takes its stock tyre and rim here, along
        // with the stock camber and height read above.
        TheManager::currentTireSizeID = s->stockTireSizeID;
        TheManager::currentRimID = s->stockRimID;
    }
    // The stance, on half the springs' travel (garage bikes stand still on short springs).
    TheManager::SetSuspension(camber, height);
    if (vc) vc->steerInput = 0;
    // Sideways and forward movement is frozen, while the vertical axis stays free so that the bike
    // can settle on its springs.
    if (Rigidbody* rb = car->getComponent<Rigidbody>())
        rb->setConstraints(FreezePositionX | FreezePositionZ);
    if (Component* c = car->getComponentByTypeName("CarCollision")) c->setEnabled(false);
    if (LensFlaresArray* l = car->getComponent<LensFlaresArray>()) {
        // The light groups are switched off except the headlights. The brake lights come back on
        // further down, once their material has been chosen and set.
        for (Node* grp : {l->reverselights.get(), l->backlights.get(), l->brakelights.get(),
                          l->indicators.get()})
            if (grp) grp->setActive(false);
        if (Node* h = l->headlights.get()) h->setActive(true);
    }
    // LED under-glow: a copy of the shadow projector just below it with the LED material.
    if (keeper && keeper->shadowProjector) {
        Node* shadow = keeper->shadowProjector.get();
        Node* led = instantiate(shadow, shadow->transform().position() + Vec3{0, -0.1f, 0},
                                shadow->transform().rotation(), shadow->parent());
        led->setName("ledProjector");
        if (Projector* p = led->getComponent<Projector>()) p->material = TheManager::carLedMat;
        // The keeper holds on to its own projector because the manager's field is overwritten by
        // the next bike; showCurrent and UpdateShowingCar fetch it from the keeper again.
        keeper->ledProjector = led;
        g_.carLedProjector = led;
    }
    // The stored current bike's brake lights; a stored bike without a template keeps the last.
    if (const std::string brakes = "BrakeLightMaterials/" + Prefs::getString("CurrentCarID");
        Resources::exists(brakes))
        TheManager::brakeLightMat = Resources::load<Material>(brakes);
    TheManager::SetBrakeMaterial(0.5f);
    if (LensFlaresArray* l = car->getComponent<LensFlaresArray>())
        if (Node* b = l->brakelights.get()) b->setActive(true);
    if (keeper && g_.currentPartsPosition) {
        Node* head = Node::create("headLensPivot", g_.currentPartsPosition.get());
        // The two pivots sit 4.5 ahead of and 4.5 behind the parts' parent, one unit up.
        // showCurrent hands them to the front and rear lens flares.
        head->transform().setLocalPosition({0, 1, 4.5f});
        Node* rear = Node::create("rearLensPivot", g_.currentPartsPosition.get());
        rear->transform().setLocalPosition({0, 1, -4.5f});
        keeper->headLensPivot = head;
        keeper->rearLensPivot = rear;
    }
    // The rider holds still in the garage.
    car->visit(true, [](const Node& n) {
        if (Component* a = n.getComponentByTypeName("BikeAnimation")) destroy(a);
        return true;
    });
}

void GarageShowroom::InstantiateCars() {
    // Set before anything can return early, so UpdateShowingCar does not try to load again. If the
    // stand is missing, the list stays empty and stepping does nothing.
    g_.garageLoaded = true;
    g_.currentCarID = Prefs::getString("CurrentCarID");
    TheManager::currentCarID = g_.currentCarID;
    TheManager::carMainMaterial = Resources::load<Material>("CarMaterials/carpaint_main");
    TheManager::rimMat = Resources::load<Material>("CarMaterials/rim");
    TheManager::menu = true;
    Node* at = g_.carPosition.get();
    if (!at) return;
    g_.cars.clear();
    for (const std::string& path : Resources::list("CarPrefabs/")) {
        const Node* t = Resources::loadTemplate(path);
        // Prefabs without StockCarProperties are left out, because the id, price and stock setup
        // used everywhere below come from that component.
        if (!t || !t->getComponent<StockCarProperties>()) continue;
        g_.cars.push_back(
            instantiate(t, at->transform().position(), at->transform().rotation(), at));
    }
    bool matched = false;
    for (size_t i = 0; i < g_.cars.size(); ++i) {
        Node* car = g_.cars[i].get();
        prepareCar(car);
        const StockCarProperties* s = car->getComponent<StockCarProperties>();
        const bool current = s && s->carID == g_.currentCarID;
        // Only the bike whose id matches the stored one stays active; the others wait hidden until
        // they are stepped to.
        car->setActive(current);
        if (current) {
            g_.currentCarNumber = static_cast<int>(i);
            matched = true;
        }
    }
    // The stored id may be empty or may fit none of the loaded bikes. The first one is shown then,
    // and with an empty list shownCar gives null and nothing happens.
    if (!matched) {
        g_.currentCarNumber = 0;
        if (Node* first = shownCar()) first->setActive(true);
    }
    TheManager::GetCurrentCarValues(true);
    showCurrent(true);
}

// Points the manager, TheManager and the lens flares at the shown bike, then refreshes the page
// from it. headLens decides whether the bike's own headlight flare strength is taken over as well.
void GarageShowroom::showCurrent(bool headLens) {
    Node* car = shownCar();
    if (!car) return;
    car->setActive(true);
    g_.scp = car->getComponent<StockCarProperties>();
    TheManager::drv_controller = car->getComponent<VehicleController>();
    TheManager::carObject = car;
    g_.currentPartKeeper = car->getComponent<PartKeeperSimple>();
    g_.carKeeper = car->getComponent<CarKeeper>();
    if (CarKeeper* k = g_.carKeeper.get()) {
        RearLensFlare::pivot = k->rearLensPivot;
        FrontLens::pivot = k->headLensPivot;
        g_.carLedProjector = k->ledProjector;
    }
    if (headLens && g_.scp) TheManager::currentHeadLensFlareStrenght = g_.scp->headLensStrenght;
    if (PartKeeperSimple* p = g_.currentPartKeeper.get()) g_.partsPivot = p->partsParentPosition;
    UpdateCarValues();
    g_.paintShop.UpdateMaterials();
    if (StockCarProperties* s = g_.scp.get()) {
        g_.currentPrice = s->price;
        g_.currentCarID = s->carID;
        // prepareCar may have left this on another owned bike, so it is set again before
        // showOwnership loads the values of the current one.
        TheManager::currentCarID = s->carID;
        MainGarageManager::setText(g_.carNameLabel, displayName(*car));
        showOwnership(*s);
    }
    g_.paintShop.UpdateCarLeds();
    g_.startCoroutine(g_.KeepCarSamePlace());
}

void GarageShowroom::UpdateShowingCar() {
    if (!g_.garageLoaded) InstantiateCars();
    const int count = static_cast<int>(g_.cars.size());
    if (count == 0) return;
    // The old bike is hidden before the index moves, because shownCar looks it up by that index.
    if (Node* old = shownCar()) old->setActive(false);
    g_.currentCarNumber += g_.currentDirection;
    // The index wraps at both ends: with five bikes, a step forward from 4 gives 5 and becomes 0,
    // and a step back from 0 gives -1 and becomes 4.
    if (g_.currentCarNumber < 0) g_.currentCarNumber = count - 1;
    if (g_.currentCarNumber >= count) g_.currentCarNumber = 0;
    Node* car = shownCar();
    if (!car) return;
    g_.carKeeper = car->getComponent<CarKeeper>();
    g_.scp = car->getComponent<StockCarProperties>();
    StockCarProperties* s = g_.scp.get();
    if (!s) return;
    TheManager::currentCarID = s->carID;
    g_.currentCarID = s->carID;
    car->setActive(true);
    // The bike is a child of the stand's node, so a zero local position puts it back on the stand
    // wherever it was before.
    car->transform().setLocalPosition({0, 0, 0});
    TheManager::drv_controller = car->getComponent<VehicleController>();
    TheManager::carObject = car;
    g_.currentPrice = s->price;
    g_.currentPartKeeper = car->getComponent<PartKeeperSimple>();
    if (CarKeeper* k = g_.carKeeper.get()) g_.carLedProjector = k->ledProjector;
    if (PartKeeperSimple* p = g_.currentPartKeeper.get()) g_.partsPivot = p->partsParentPosition;
    MainGarageManager::setText(g_.carNameLabel, displayName(*car));
    UpdateCarValues();
    g_.SetActiveArrows();
    TheManager::currentHeadLensFlareStrenght = s->headLensStrenght;
    g_.paintShop.UpdateMaterials();
    showOwnership(*s);
    g_.paintShop.UpdateCarLeds();
    g_.startCoroutine(g_.KeepCarSamePlace());
}

void GarageShowroom::showOwnership(StockCarProperties& s) {
    if (owned(s.carID)) {
        // Loaded first, since the wheels fitted below are chosen by the rim and tyre ids that
        // TheManager holds for the current bike.
        TheManager::GetCurrentCarValues(false);
        MainGarageManager::show(g_.customizationButtonsParent, true);
        MainGarageManager::show(g_.carLockedParent, false);
        if (Button* b = g_.openMapsButton.get()) b->setInteractable(true);
        MainGarageManager::show(g_.carDashboardParent, true);
        UpdateStatistics(false);
        InstantiateCurrentRims(g_.currentCarNumber, s);
        TheManager::SetPartColors();
    } else {
        Node* locked = g_.carLockedParent.get();
        // The lock panel pops in only if it is not showing yet, so stepping from one locked bike
        // to the next does not replay the animation.
        if (locked && !locked->activeSelf()) MainGarageManager::popIn(locked);
        if (Button* b = g_.openMapsButton.get()) b->setInteractable(false);
        MainGarageManager::show(g_.carDashboardParent, false);
        MainGarageManager::show(g_.customizationButtonsParent, false);
    }
}

// zero shows plain noughts, as for a bike just bought, without reading Prefs. Otherwise distance
// and speed are converted to the chosen unit, so a stored 100 reads 62 in miles, while the jump is
// shown as stored.
void GarageShowroom::UpdateStatistics(bool zero) {
    const std::string id = g_.currentCarID;
    const float m = TheManager::mileMultiplier;
    MainGarageManager::setText(g_.totalDriveLabel,
                               zero ? "0" : formatN0(Prefs::getFloat(id + "TotalDrive") * m));
    MainGarageManager::setText(g_.topSpeedLabel,
                               zero ? "0" : formatN0(Prefs::getFloat(id + "TopSpeed") * m));
    MainGarageManager::setText(g_.bestJumpLabel,
                               zero ? "0" : formatN0(Prefs::getFloat(id + "BestJump")));
}

void GarageShowroom::UpdateCarValues() {
    StockCarProperties* s = g_.scp.get();
    if (!s) return;
    // The price goes to the label of its own currency, and the two parents are switched in
    // opposite ways so that one of them shows.
    if (s->diamondPrice) {
        MainGarageManager::setText(g_.diamondPriceLabel, formatN0(s->price));
    } else {
        MainGarageManager::setText(g_.priceLabel, formatN0(s->price));
    }
    MainGarageManager::show(g_.diamondPriceParent, s->diamondPrice);
    MainGarageManager::show(g_.cashPriceParent, !s->diamondPrice);
    UpdatePerformanceBars();
}

void GarageShowroom::UpdatePerformanceBars() {
    // The bars show the stock bike, whatever the levels of the current one are.
    const std::string keep = TheManager::currentCarID;
    // The calculation works on the current id, so the shown bike's id is lent to it for this one
    // call and the old id is put back right after. Leaving out the second step would change the
    // current bike for the code that follows.
    if (g_.scp) TheManager::currentCarID = g_.scp->carID;
    TheManager::GetNormalizedPerformanceValues(true);
    TheManager::currentCarID = keep;
    auto bar = [](const Handle<Node>& n, float v) {
        // The bar grows along x and is held between 0 and 1. Torque and handling fill up at 1.1,
        // so 0.55 gives half a bar, while offroad is full at 1.
        if (Node* x = n.get()) x->transform().setLocalScale({clampf(v, 0, 1), 1, 1});
    };
    bar(g_.torqueBarPivot, TheManager::normalizedTorque / 1.1f);
    bar(g_.handlingBarPivot, TheManager::normalizedHandling / 1.1f);
    bar(g_.offroadBarPivot, TheManager::normalizedOffroad);
}

void GarageShowroom::BuyCar() {
    StockCarProperties* s = g_.scp.get();
    if (!s || owned(s->carID)) return;  // an owned bike is not sold again
    const int balance = Prefs::getInt(s->diamondPrice ? "Diamond" : "Cash");
    // A balance equal to the price is enough. Nothing is charged here; the check is repeated in
    // BuyCarYes because the balance may change while the dialog is open.
    if (balance < s->price)
        g_.NotEnoughCash();
    else
        CarBuy();
}

void GarageShowroom::CarBuy() {
    StockCarProperties* s = g_.scp.get();
    if (!s) return;
    g_.openDialog(MainGarageManager::Pending::Car, s->price, s->carID, s->diamondPrice);
}

void GarageShowroom::BuyCarYes() {
    Node* car = shownCar();
    StockCarProperties* s = car ? car->getComponent<StockCarProperties>() : nullptr;
    // The dialog's bike and price, checked again now.
    if (!s || s->carID != g_.pendingItem || owned(s->carID)) return;
    const char* wallet = s->diamondPrice ? "Diamond" : "Cash";
    // The price agreed in the dialog is the one charged, not a fresh reading from the bike.
    const int price = g_.pendingPrice;
    if (Prefs::getInt(wallet) < price) return g_.NotEnoughCash();
    g_.scp = s;
    // The price is widened to 64 bits before the minus sign, so the negation cannot overflow. A
    // balance of 5000 and a price of 3200 leave 1800.
    Prefs::setInt(wallet, saturatingAdd(Prefs::getInt(wallet), -static_cast<int64_t>(price)));
    Prefs::setInt(s->carID, 1);
    Prefs::setString("CurrentCarID", s->carID);
    // SetCarPrefs works from this id and from g_.scp, so both are set before it.
    // GetCurrentCarValues comes after it and so finds the defaults already stored.
    g_.currentCarID = s->carID;
    SetCarPrefs();
    TheManager::GetCurrentCarValues(true);
    if (Button* b = g_.openMapsButton.get()) b->setInteractable(true);
    MainGarageManager::show(g_.carLockedParent, false);
    MainGarageManager::show(g_.carDashboardParent, true);
    UpdateStatistics(true);
    MainGarageManager::celebrate(g_.purchasedCarParent.get(), g_.purchasedCarPivot.get(),
                                 g_.purchasedBackground.get(), g_.purchasedCarVortex.get());
    MainGarageManager::show(g_.customizationButtonsParent, true);
    g_.playClip(g_.effectAudioSource.get(), g_.carPurchasedClip, 1);
    TheManager::SetPartColors();
}

void GarageShowroom::SetCarPrefs() {
    TheManager::SetCarConfigurationDefaults(g_.currentCarID, g_.scp.get());
}

// Destroys the wheels placed by InstantiateCurrentRims and clears their handles, so new ones do
// not pile up on the old. Empty slots are skipped, which makes a repeated call harmless.
void GarageShowroom::removePlacedWheels(StockCarProperties& s) {
    for (int k = 0; k < 4; ++k) {
        if (Node* r = s.rimsFirst[k].get()) destroy(r);
        if (Node* t = s.tiresFirst[k].get()) destroy(t);
        s.rimsFirst[k] = nullptr;
        s.tiresFirst[k] = nullptr;
    }
}

// Fits the rim and tyre named by TheManager's current ids, so the values of this bike must have
// been loaded before the call.
void GarageShowroom::InstantiateCurrentRims(int carNumber, StockCarProperties& s) {
    if (carNumber < 0 || carNumber >= static_cast<int>(g_.cars.size())) return;
    Node* car = g_.cars[static_cast<size_t>(carNumber)].get();
    PartKeeperSimple* parts = car ? car->getComponent<PartKeeperSimple>() : nullptr;
    if (!parts) return;
    // A bike with no stored wheels (granted with its owned flag only) keeps the stock ones.
    const std::string rimPath = "Wheels/Rims/" + TheManager::currentRimID;
    const std::string tirePath = "Wheels/Tires/Standard/" + TheManager::currentTireSizeID + "_Tire";
    // Both assets are checked before the old wheels go; if either is missing, the bike keeps what
    // it has instead of ending up without wheels.
    if (!Resources::exists(rimPath) || !Resources::exists(tirePath)) return;
    removePlacedWheels(s);
    const Node* rim = Resources::loadTemplate(rimPath);
    const Node* tire = Resources::loadTemplate(tirePath);
    const float scale = TheManager::CurrentRimSize(TheManager::currentTireSizeID);
    // There are four slots for handles, so further anchors are ignored, and a bike with two
    // anchors fills just the first two.
    for (int k = 0; k < 4 && k < static_cast<int>(parts->wheelPositions.size()); ++k) {
        Node* anchor = parts->wheelPositions[static_cast<size_t>(k)].get();
        if (!anchor) continue;  // the anchors already carry the right side's half turn
        // The template's own wheel parts give way to the placed ones.
        for (const char* stock : {"StockRim", "StockTire"})
            if (Node* n = anchor->find(stock)) n->setActive(false);
        if (rim) {
            Node* r = instantiate(rim, anchor);
            r->transform().setLocalPosition({});
            r->transform().setLocalEulerAngles({});
            // The rim is scaled in y and z to fit the tyre's size, while x, its width, stays as
            // modelled. The tyre needs no scale because its template is already picked by size.
            r->transform().setLocalScale({1, scale, scale});
            s.rimsFirst[k] = r;
        }
        if (tire) {
            Node* t = instantiate(tire, anchor);
            t->transform().setLocalPosition({});
            t->transform().setLocalEulerAngles({});
            t->transform().setLocalScale({1, 1, 1});
            // The handle is kept so that removePlacedWheels can find this tyre when the wheels are
            // fitted again.
            s.tiresFirst[k] = t;
        }
    }
}

}  // namespace mc
