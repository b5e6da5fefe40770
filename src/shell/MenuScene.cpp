// MenuScene: showroom line-up, browsing, purchase and the shell's first run.
#include "shell/MenuScene.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/services/ChannelService.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"
#include "shell/GetCoinsPanel.h"
#include "shell/MainPanel.h"
#include "shell/PackPanel.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Keeps an instance of each loadable bike template under one turntable node, with currentCarNumber
// choosing the active one. On start the menu opens first, then Init settles the first-run data,
// fetches the materials and fills the list. Each change of bike goes through takeShownCar, which
// points this scene and TheManager's shared statics at the same bike and repaints the shared
// materials. UpdateShowingCar and buyCar build on it and store an owned bike as the current one.
constexpr float kPaintMetallic = 0.35f;
}

void MenuScene::declareOperations(Operations& ops) {
    ops.add("UpdateMaterials", &MenuScene::UpdateMaterials);
    ops.add("UpdateCarLeds", &MenuScene::UpdateCarLeds);
    ops.add("UpdateShowingCar", &MenuScene::UpdateShowingCar);
    ops.add("buyCar", &MenuScene::buyCar);
    ops.add("ShowAd", &MenuScene::ShowAd);
}

void MenuScene::start() {
    Time::setTimeScale(1);
    UIManager::Instance().ShowPanel<MainPanel>();
    // The pack is offered on each start until its stored state rises above 0.
    if (Prefs::getInt(SavePackGetState) <= 0) UIManager::Instance().ShowPanel<PackPanel>();
    Init();
    invoke([this] { ShowAd(); }, 0.5f);
}

void MenuScene::update() {
    if (Node* p = carPosition.get()) {
        // Unscaled time keeps the turntable moving whatever the time scale. At 12 degrees a second
        // a full turn takes 30 seconds, and an angle of 360.1 wraps to 0.1.
        turntableAngle_ += turntableSpeed * Time::unscaledDeltaTime();
        if (turntableAngle_ >= 360) turntableAngle_ -= 360;
        p->transform().setLocalEulerAngles({0, turntableAngle_, 0});
    }
}

void MenuScene::ShowAd() { ChannelService::instance().send(ChannelService::kRequestOperate, "1"); }

void MenuScene::Init() {
    if (Node* cam = myCamera.get()) TheManager::cameraPosition = cam;
    TheManager::currentScene = "MainGarage";
    // This flag marks the first run as done. It is set only after the wallet, garage settings and
    // first bike are prepared, so the block is skipped on later starts.
    if (Prefs::getInt("FirstBrennockValue") == 0) {
        BrawnManager::instance().FirstRun();
        // Whichever front end runs first, the profile gets the garage's first-time settings
        // too; a first bike the garage already configured keeps its configuration.
        TheManager::PrepareGarageFirstRun();
        if (Prefs::getInt("010") != 1) {
            TheManager::PrepareFirstCar();
            currentCarID = "010";
        }
        Prefs::setInt("GameStatus", 1);
        Prefs::setInt("FirstBrennockValue", 1);
        Prefs::flush();
    }
    // After the first run, so that the brake-light material follows a stored current bike.
    TheManager::GetMaterials();
    InstantiateCars();
}

void MenuScene::InstantiateCars() {
    cars.clear();
    const std::string stored = TheManager::storedName("CurrentCarID");
    // Index 0 stands if no bike carries the stored ID.
    currentCarNumber = 0;
    Node* anchor = carPosition.get();
    const std::vector<std::string> paths = Resources::list("CarPrefabs");
    for (i = 0; i < static_cast<int>(paths.size()); ++i) {
        const Node* t = Resources::loadTemplate(paths[static_cast<size_t>(i)]);
        if (!t) continue;
        Node* car = instantiate(t, anchor);
        car->transform().setLocalPosition({0, 0, 0});
        car->transform().setLocalRotation(Quat::identity());
        // The bikes are exhibits: a kinematic body is not moved by gravity or contacts, and the
        // controller and its engine sounds are switched off below.
        if (auto* rb = car->getComponent<Rigidbody>()) rb->setIsKinematic(true);
        if (auto* vc = car->getComponent<VehicleController>()) {
            vc->engineSoundsEnabled = false;
            vc->setEnabled(false);
        }
        if (auto* flares = car->getComponent<LensFlaresArray>())
            for (Node* g : {flares->brakelights.get(), flares->reverselights.get(),
                            flares->indicators.get(), flares->headlights.get()})
                if (g) g->setActive(false);
        const auto* props = car->getComponent<StockCarProperties>();
        const bool current = props && props->carID == stored;
        // Uses the list size, not i, because templates that fail to load are skipped. If the
        // second of three fails, the third has i = 2 but sits at index 1.
        if (current) currentCarNumber = static_cast<int>(cars.size());
        car->setActive(false);
        cars.push_back(car);
    }
    // Stays false when nothing loaded, which makes UpdateShowingCar try again.
    garageLoaded = !cars.empty();
    if (cars.empty()) {
        Log::missing("bike templates under CarPrefabs/");
        return;
    }
    TheManager::GetCurrentCarValues(true);
    takeShownCar();
}

// Needs a non-empty list and an index within it; the callers check for an empty list first.
void MenuScene::takeShownCar() {
    Node* car = cars[static_cast<size_t>(currentCarNumber)].get();
    if (!car) return;
    car->setActive(true);
    car->transform().setLocalPosition({0, 0, 0});
    scp = car->getComponent<StockCarProperties>();
    carKeeper = car->getComponent<CarKeeper>();
    currentPartKeeper = car->getComponent<PartKeeperSimple>();
    if (StockCarProperties* p = scp.get()) {
        currentCarID = p->carID;
        TheManager::currentCarID = p->carID;
        TheManager::currentHeadLensFlareStrenght = p->headLensStrenght;
    }
    TheManager::carObject = car;
    TheManager::drv_controller = car->getComponent<VehicleController>();
    TheManager::scp = scp;
    TheManager::carKeeper = carKeeper;
    if (CarKeeper* k = carKeeper.get()) carLedProjector = k->ledProjector;
    // Both calls read the fields set above (scp, currentCarID, carLedProjector), so they must come
    // last.
    UpdateMaterials();
    UpdateCarLeds();
}

// A bike is owned when the Prefs integer stored under its own ID is 1; with no ID yet, nothing
// counts as owned.
bool MenuScene::shownOwned() const { return !currentCarID.empty() && Prefs::getInt(currentCarID) == 1; }

int MenuScene::shownPrice() const { return scp ? scp->price : 0; }

void MenuScene::UpdateShowingCar() {
    if (!garageLoaded) InstantiateCars();
    if (cars.empty()) return;
    // The old bike is hidden before the index moves, or two would stand on the same spot.
    if (Node* shown = cars[static_cast<size_t>(currentCarNumber)].get()) shown->setActive(false);
    const int n = static_cast<int>(cars.size());
    currentCarNumber += currentDirection;
    // Browsing wraps at both ends: with 4 bikes, 3 + 1 becomes 0 and 0 - 1 becomes 3. A direction
    // of 0 takes the same bike again.
    if (currentCarNumber < 0) currentCarNumber = n - 1;
    if (currentCarNumber >= n) currentCarNumber = 0;
    takeShownCar();
    MainPanel* panel = UIManager::Instance().GetPanel<MainPanel>();
    // Only an owned bike is stored as current; passing over one for sale leaves the stored choice
    // alone.
    if (shownOwned()) {
        Prefs::setString("CurrentCarID", currentCarID);
        Prefs::flush();
        TheManager::GetCurrentCarValues(true);
        if (panel) panel->ShowBuyState(false);
    } else if (panel) {
        panel->ShowBuyState(true);
    }
}

void MenuScene::buyCar() {
    if (cars.empty()) return;
    Node* car = cars[static_cast<size_t>(currentCarNumber)].get();
    scp = car ? car->getComponent<StockCarProperties>() : nullptr;
    const int price = shownPrice();
    Log::info("选择购买的摩托ID:" + std::to_string(currentCarNumber));
    Log::info("价格:" + std::to_string(price));
    if (shownOwned()) return;  // nothing to buy: the play button is on show
    BrawnManager& wallet = BrawnManager::instance();
    // Having exactly the price is enough. With less, the coin panel opens and nothing is changed.
    if (wallet.Coins() < price) {
        UIManager::Instance().ShowPanel<GetCoinsPanel>();
        return;
    }
    wallet.DelCoins(price);
    Prefs::setInt(currentCarID, 1);
    Prefs::setString("CurrentCarID", currentCarID);
    SetCarPrefs();
    // Flushed once ownership, the current ID and the default configuration have all been set.
    Prefs::flush();
    TheManager::GetCurrentCarValues(true);
    if (MainPanel* panel = UIManager::Instance().GetPanel<MainPanel>()) panel->ChangeCoins();
    // Direction 0 refreshes the bought bike in place; the value left by the last browse step would
    // move on to its neighbour.
    currentDirection = 0;
    UpdateShowingCar();
}

void MenuScene::SetCarPrefs() {
    TheManager::SetCarConfigurationDefaults(currentCarID, scp.get());
}

void MenuScene::UpdateMaterials() {
    const StockCarProperties* p = scp.get();
    if (!p) return;
    // Materials that are not loaded are skipped one by one, so the rest still get their stock
    // look.
    auto set = [](const std::shared_ptr<Material>& m, auto&& fn) {
        if (m) fn(*m);
    };
    set(TheManager::carMainMaterial, [&](Material& m) {
        m.setColor(p->stockColor);
        m.setTexture("_MainTex", Resources::load<Texture>("Vinyls/Plain/000"));
        // The stock softness is scaled by the shared multiplier: 0.5 times 0.8 gives 0.4. The rims
        // below use their softness unscaled.
        m.setFloat("_Glossiness", TheManager::softnessMultiplier * p->stockBodySoftness);
        m.setFloat("_Metallic", kPaintMetallic);
    });
    set(TheManager::caliperMat, [&](Material& m) {
        m.setColor(p->stockCaliperColor);
        m.setFloat("_Glossiness", TheManager::softnessMultiplier * p->stockBodySoftness);
        m.setFloat("_Metallic", 0);
    });
    for (auto* w : {&TheManager::windowMat, &TheManager::sideBackWindowMat})
        set(*w, [&](Material& m) { m.setColor(p->stockWindowColor); });
    set(TheManager::rimMat, [&](Material& m) {
        m.setColor(p->stockRimColor);
        m.setFloat("_Glossiness", p->stockRimSoftness);
        m.setFloat("_Metallic", p->stockRimMetallic);
    });
}

void MenuScene::UpdateCarLeds() {
    Node* led = carLedProjector.get();
    if (!led) return;
    // LED settings are kept per bike by prefixing the ID: bike "010" uses "010CarLedEnabled" and
    // "010CurrentCarLedColor".
    if (Prefs::getInt(currentCarID + "CarLedEnabled") == 1) {
        led->setActive(true);
        if (TheManager::carLedMat)
            TheManager::carLedMat->setColor(Prefs::getColor(currentCarID + "CurrentCarLedColor"));
    } else {
        led->setActive(false);
    }
}

}  // namespace mc
