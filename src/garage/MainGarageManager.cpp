// MainGarageManager: start-up, the first frames, the operation table, the shared helpers, the
// purchase dialog and the drive hand-over. Pages and back: GarageNavigation.cpp.
#include "garage/MainGarageManager.h"
#include <algorithm>
#include "garage/CameraRotateAroundObject.h"
#include "garage/MapKeeper.h"
#include "garage/TuningColorSetter.h"
#include "garage/TuningStanceSetter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TweenPlayer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiService.h"
#include "platform/ui/Widget.h"
#include "profile/SceneLoaderManager.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "shell/BasePanel.h"
#include "shell/LanguageManager.h"
#include "shell/MainPanel.h"
#include "shell/UIManager.h"

namespace mc {

namespace {

// The garage's screen is its own: panels of the main menu still up on the shell's persistent
// canvas (the menu itself, its pack offer) step aside when the garage opens.
void hideShellPanels() {
    // The shell's canvas is found as the parent of the main menu's panel. When no main menu is
    // live there is nothing to hide.
    UIManager& ui = UIManager::Instance();
    const BasePanel* menu = ui.livePanel(MainPanel::kTypeName);
    Node* shellCanvas = menu ? menu->node()->parent() : nullptr;
    if (!shellCanvas) return;
    // The names are collected first and the panels hidden afterwards, so the loop does not walk
    // the list of children while hidePanel() is working on them.
    std::vector<std::string> shown;
    for (Node* panel : shellCanvas->children())
        if (panel->activeSelf() && ui.livePanel(panel->name())) shown.push_back(panel->name());
    for (const std::string& type : shown) ui.hidePanel(type);
}

// The result can refer to one of the arguments. When those are temporaries made from literals, it
// has to be used within the same statement and not kept.
const std::string& tr(const std::string& zh, const std::string& en) {
    return LanguageManager::pick(zh, en);
}

// Looks below root first and then in the whole scene, so an object of the same name elsewhere does
// not win over the garage's own. A missing object or component is logged and leaves the field
// null, and the code using the field has to test for that.
template <class T>
void wireComponent(Node* root, const char* name, Handle<T>& field) {
    Node* n = root ? root->findDeep(name) : nullptr;
    if (!n) n = Node::findByName(name);
    T* c = n ? n->getComponent<T>() : nullptr;
    if (!c) Log::missing(std::string("garage scene object \"") + name + "\"");
    field = c;
}

}  // namespace

// The parts receive this manager while it is still being built, so their constructors must do no
// more than keep the reference.
MainGarageManager::MainGarageManager()
    : navigation(*this),
      showroom(*this),
      upgrades(*this),
      paintShop(*this),
      wheelShop(*this),
      mapStrip(*this),
      settings(*this),
      prompts(*this) {}

// The garage controller is made by its scene builder and never copied from a template; a copy
// starts with the builder's defaults and no wiring.
MainGarageManager::MainGarageManager(const MainGarageManager&) : MainGarageManager() {}

MainGarageManager::~MainGarageManager() = default;

// Fills the handles by name. The macros turn each member's name into the name of the scene object
// to look for, so renaming a member in one of the lists also changes which object it finds.
void MainGarageManager::wire(Node* root) {
#define MC_WIRE_NODE(n)                      \
    n = root ? root->findDeep(#n) : nullptr; \
    if (!n) n = Node::findByName(#n);        \
    if (!n) Log::missing("garage scene object \"" #n "\"");
#define MC_WIRE_COMPONENT(n) wireComponent(root, #n, n);
    MC_GARAGE_NODES(MC_WIRE_NODE)
    MC_GARAGE_BUTTONS(MC_WIRE_COMPONENT)
    MC_GARAGE_LABELS(MC_WIRE_COMPONENT)
    MC_GARAGE_IMAGES(MC_WIRE_COMPONENT)
    MC_GARAGE_SLIDERS(MC_WIRE_COMPONENT)
    wireComponent(root, "mapScroll", mapScroll);
    wireComponent(root, "tuningColorSetter", tuningColorSetter);
    // Here the member and the object have different names: the stance setter is a component on the
    // node of the stance panel, so it cannot come from the lists.
    wireComponent(root, "tuningStanceParent", tuningStanceSetter);
    wireComponent(root, "cameraRotatePivot", cameraRotateAroundObject);
    // The camera and the blur effect are two components of the same node.
    wireComponent(root, "myCamera", mainCamera);
    wireComponent(root, "myCamera", blurEffect);
#undef MC_WIRE_NODE
#undef MC_WIRE_COMPONENT
    // These lists copy the handles, so they can be filled only after the labels have been wired.
    KMLabels = {totalDriveKMLabel};
    KMHLabels = {topSpeedKMHLabel};
}

// Uses the same lists as wire(), so a handle added to one of them is visited without further work.
// A handle declared outside the lists has to be added to the call at the end by hand.
void MainGarageManager::visitHandles(HandleVisitor& v) {
#define MC_VISIT(n) v(n);
    MC_GARAGE_NODES(MC_VISIT)
    MC_GARAGE_BUTTONS(MC_VISIT)
    MC_GARAGE_LABELS(MC_VISIT)
    MC_GARAGE_IMAGES(MC_VISIT)
    MC_GARAGE_SLIDERS(MC_VISIT)
#undef MC_VISIT
    v.all(scp, carKeeper, currentPartKeeper, currentPartsPosition, partsPivot, carLedProjector,
          firstCarObject, mapScroll, mainCamera, blurEffect, tuningColorSetter, tuningStanceSetter,
          cameraRotateAroundObject, effectAudioSource, clickAudioSource, backgroundMusicSource);
}

// ---- helpers ----

void MainGarageManager::show(const Handle<Node>& n, bool on) {
    // An empty handle is simply ignored, so callers can pass optional scene objects without a
    // check.
    if (Node* x = n.get()) x->setActive(on);
}

void MainGarageManager::setText(const Handle<Label>& l, const std::string& text) {
    if (Label* x = l.get()) x->setText(text);
}

void MainGarageManager::popIn(Node* group, Node* pivot, bool scalePivot) {
    if (!group) return;
    // The alpha is set to zero before the group becomes active; otherwise it could appear at full
    // strength for a moment before the fade starts.
    Tween::writeChannel(group, TweenChannel::Alpha, {0, 0, 0, 0}, false);
    TheManager::AlphaTweener(group);
    group->setActive(true);
    if (pivot) {
        if (scalePivot)
            TheManager::ScaleTweener(pivot);
        else
            TheManager::PositionTweener(pivot);
    }
}

void MainGarageManager::celebrate(Node* group, Node* pivot, Node* background, Node* vortex) {
    popIn(group, pivot);
    // A celebration also clears itself after a while (its button closes it at once).
    if (MainGarageManager* g = group ? Node::findObjectOfType<MainGarageManager>() : nullptr)
        g->invoke(
            [h = Handle<Node>(group), gh = Handle<MainGarageManager>(g)] {
                // Several seconds have passed by now, so both objects are looked up again through
                // their handles. If either is gone, or the group was already closed with its
                // button, nothing is left to do and the buttons are not switched on a second time.
                Node* n = h.get();
                MainGarageManager* m = gh.get();
                if (!n || !m || !n->activeSelf()) return;
                n->setActive(false);
                m->SetActiveAllButtons(true);
            },
            kCelebrationSeconds, true);
    if (background) TheManager::ColorTweener(background);
    if (vortex) {
        TheManager::AlphaTweener(vortex);
        TheManager::ScaleTweener(vortex);
        TheManager::RotationTweener(vortex);
    }
}

StockCarProperties* MainGarageManager::shownStock() const { return scp.get(); }

void MainGarageManager::playClip(AudioSource* source, const std::shared_ptr<AudioClip>& clip,
                                 float volume) {
    if (source && clip) source->playOneShot(clip, volume);
}

// Plays one of the install sounds, picked at random. An empty list leaves early because there
// would be no valid index to pick.
void MainGarageManager::playInstallClip(float volume) {
    if (installPartClips.empty()) return;
    const int i = Random::range(0, static_cast<int>(installPartClips.size()));
    playClip(effectAudioSource.get(), installPartClips[static_cast<size_t>(i)], volume);
}

// ---- start-up ----

void MainGarageManager::awake() {
    // 1. Sky hour.
    if (Sky* sky = Node::findObjectOfType<Sky>()) {
        // The first time, both the sky and the stored game hour are set to 12. Once hourSet is
        // true, the hour kept in TheManager is used, so a changed hour is not reset to noon.
        if (hourSet) {
            sky->setHour(TheManager::theGameHour);
        } else {
            sky->setHour(12);
            TheManager::theGameHour = 12;
            hourSet = true;
        }
    }
    // 2. Flags, the camera's distance, the shared materials.
    TheManager::menu = true;
    garageLoaded = false;
    if (Node* cam = myCamera.get()) cameraStartZ = cam->transform().localPosition().z;
    currentMenu = "Garage";
    if (Node* c = cameraCenter.get()) startedCameraCenterPos = c->transform().position();
    TheManager::currentPlayerName.clear();
    Application::setTargetFrameRate(60);
    TheManager::currentScene = "MainGarage";
    // 4. Garage-opening counter of the profile.
    const int opened = Prefs::getInt("MainGarageOpenedNew");
    Prefs::setInt("MainGarageOpenedNew", saturatingAdd(opened, 1));
    // 5. Narrow screens.
    if (Camera* cam = mainCamera.get(); cam && cam->aspect() <= 1.5f)
        if (Node* p = screenRatioPivot.get())
            p->transform().setLocalPosition(p->transform().localPosition() + Vec3{0, 0, -0.5f});
    // 6. First run: settings, the first car and its configuration.
    if (Prefs::getInt("GameStatus") == 0) {
        // The first run is prepared before the line-up, the labels and the stored settings further
        // down are handled, as they depend on the profile.
        TheManager::PrepareGarageFirstRun();
        currentCarID = "010";
    }
    // The shared materials (after the first run, whose bike names the brake-light material).
    TheManager::GetMaterials();
    // 7. Start fades.
    ++TheManager::mainGarageOpenedCount;
    // The counter has just been raised, so 1 means the first garage since the program started.
    // Exactly one of the two fades is shown: the start fade then, and the loading fade on later
    // visits.
    show(fadeStart, TheManager::mainGarageOpenedCount == 1);
    show(fadeLoading, TheManager::mainGarageOpenedCount != 1);
    // 8. Audio and the line-up.
    AudioService::setPaused(false);
    showroom.InstantiateCars();
    // 9.
    if (Node* c = cameraCenter.get()) startCamCenterPosition = c->transform().position();
    if (Node* p = cameraAnimPivot.get()) startCamPivotPosition = p->transform().position();
    // 10. Stored settings.
    const std::string unit = Prefs::getString("DistanceUnit");
    // When neither unit is stored, neither call is made and the current unit stays.
    if (unit == "KM")
        settings.UseKM();
    else if (unit == "Mile")
        settings.UseMile();
    UpdateMainLabels();
    settings.highlightController(Prefs::getInt("CurrentControllerType"));
    settings.highlightGraphics(Prefs::getInt("CurrentGraphicsLevel"));
    settings.syncSliders();
    // 11.
    if (Node* p = cameraAnimPivot.get()) camAnimStartPosition = p->transform().localPosition();
    TheManager::SetBrakeMaterial(0.5f);
    if (Node* sun = directionalLight.get())
        if (Light* l = sun->getComponent<Light>()) l->shadows = false;
    if (BlurEffect* b = blurEffect.get()) b->setEnabled(false);
    // The variable holds the count from before this opening was added, so the prompt comes up when
    // the stored counter has just gone from 3 to 4.
    if (opened == 3) prompts.OpenRatingPrompt();
    // 12.
    SetActiveArrows();
    setText(mainTitleLabel, tr("车库", "GARAGE"));
    TheManager::cameraPosition = myCamera;
    // 13.
    showroom.UpdateStatistics(false);
    // 14.
    settings.SetGraphicsQuality();
    // The market opens only once a run has one; the home button's scene is optional.
    if (Button* m = openMarketButton.get()) m->node()->setActive(marketObject() != nullptr);
    // The handler keeps a handle and not a plain pointer, so a call after the garage is gone finds
    // null and does nothing. The returned ID is kept for onDestroy() to take the handler off
    // again.
    backHandler_ = UiService::pushBackHandler([h = Handle<MainGarageManager>(this)] {
        if (MainGarageManager* g = h.get()) g->navigation.Back();
    });
}

void MainGarageManager::onDestroy() {
    // Zero stands for no handler, which is the case when awake() never ran, and setting it back
    // prevents a second removal.
    if (backHandler_) UiService::removeBackHandler(backHandler_);
    backHandler_ = 0;
}

// Runs after awake() has built the line-up, which StabilizeFirstCar() needs to find the shown
// bike.
void MainGarageManager::start() {
    hideShellPanels();
    startCoroutine(PlayLoop());
    show(renderedTextureObject, false);
    startCoroutine(StabilizeFirstCar());
}

// Plays the intro once and then the endless loop. The wait ends 0.02 seconds before the intro
// does, so a 5 second intro hands over after 4.98 seconds and leaves no gap. The lower bound of
// zero covers a clip shorter than that. Without an intro the loop starts right after the first
// short delay.
Coroutine MainGarageManager::PlayLoop() {
    co_await seconds(0.1f);
    AudioSource* src = backgroundMusicSource.get();
    if (src && intro) {
        src->clip = intro;
        src->loop = false;
        src->play();
        co_await seconds(std::max(0.0f, intro->length() - 0.02f));
    }
    // The source is fetched again because it may have been destroyed while the coroutine was
    // waiting.
    if ((src = backgroundMusicSource.get()) && loop) {
        src->clip = loop;
        src->loop = true;
        src->play();
    }
}

// Holds the bike still for ten frames by clearing its speed and spin in each one. The bike is
// looked up again every frame, so a change of bike or its removal during that time does no harm.
Coroutine MainGarageManager::KeepCarSamePlace() {
    for (int i = 0; i < 10; ++i) {
        if (Node* car = TheManager::carObject.get())
            if (Rigidbody* rb = car->getComponent<Rigidbody>()) {
                rb->setVelocity({});
                rb->setAngularVelocity({});
            }
        co_await next_frame();
    }
}

// Switches the shown bike off for one frame and on again. The handle is needed because the bike
// could be destroyed during that frame, and a plain pointer would then be left dangling.
Coroutine MainGarageManager::StabilizeFirstCar() {
    Node* car = showroom.shownCar();
    Handle<Node> h = car;
    if (car) car->setActive(false);
    co_await next_frame();
    if (Node* c = h.get()) c->setActive(true);
}

// ---- shared operations ----

void MainGarageManager::TweenCamera(float rotY, float posZ, float posY, float posX, float rotX) {
    // The centre node takes the rotation and the camera node the position, both over one second.
    // The arguments arrive in an unusual order: the call with (-130, -4.5, 0.2, 0, 5) turns the
    // centre to pitch 5 and yaw -130 and moves the camera to x 0, y 0.2, z -4.5.
    if (Node* c = cameraCenter.get())
        Tween::rotateTo(c, {rotX, rotY, 0}, 1, Ease::InOutCubic, true);
    if (Node* cam = myCamera.get())
        Tween::moveTo(cam, {posX, posY, posZ}, 1, Ease::InOutCubic, false);
    navigation.resetOrbit();
}

// The editors share one pair of arrows, and the type set when an editor opens decides who answers.
// The rims and stance pages both set "Parts".
void MainGarageManager::selectorArrow() {
    if (currentTuningType == "Parts")
        wheelShop.SelectorArrow();
    else
        paintShop.SelectorArrow();
}

void MainGarageManager::ChangeTitle(const std::string& text) {
    startCoroutine(ChangeTitleCo(text));
}

// The text is taken by value because the coroutine goes on after ChangeTitle() has returned, when
// a reference to the caller's string could be invalid. The new text is set a quarter of a second
// into the fade, measured in real time so that a paused game does not hold it up.
Coroutine MainGarageManager::ChangeTitleCo(std::string text) {
    if (Label* l = mainTitleLabel.get()) TheManager::AlphaTweener(l->node());
    co_await real_seconds(0.25f);
    setText(mainTitleLabel, text);
}

void MainGarageManager::SetActiveAllButtons(bool active) {
    for (Button* b : {settingsButton.get(), openMarketButton.get()})
        if (b) b->setInteractable(active);
    if (Button* r = rightArrowCars.get()) r->setInteractable(active);
    if (Button* l = leftArrowCars.get()) l->setInteractable(active);
    SetActiveArrows();
    // SetActiveArrows() switches the arrows on according to the position in the line-up, whatever
    // was asked for, so they have to be switched off again here.
    if (!active) {
        if (Button* r = rightArrowCars.get()) r->setInteractable(false);
        if (Button* l = leftArrowCars.get()) l->setInteractable(false);
    }
}

void MainGarageManager::SetActiveArrows() {
    Button* r = rightArrowCars.get();
    Button* l = leftArrowCars.get();
    if (r) r->setInteractable(true);
    if (l) l->setInteractable(true);
    // With three bikes the last index is 2, so the right arrow is off at 2 and the left one at 0.
    // An empty line-up gives -1, and at position 0 both arrows are then off.
    const int last = static_cast<int>(cars.size()) - 1;
    if (r && currentCarNumber >= last) r->setInteractable(false);
    if (l && currentCarNumber <= 0) l->setInteractable(false);
}

// The amounts come straight from the preferences, so this has to be called after each change to
// cash or diamonds for the labels to follow.
void MainGarageManager::UpdateMainLabels() {
    setText(cashLabel, formatN0(Prefs::getInt("Cash")));
    setText(diamondLabel, formatN0(Prefs::getInt("Diamond")));
}

// Puts the current distance unit on the label of each map as well as on the garage's own labels.
void MainGarageManager::UpdateKMLabels() {
    for (auto& k : mapStrip.mapKeepers)
        if (MapKeeper* m = k.get()) setText(m->totalDriftKMLabel, TheManager::currentDistanceUnit);
    for (auto& l : KMLabels) setText(l, TheManager::currentDistanceUnit);
}

void MainGarageManager::DisableBlur() {
    // The coroutine is stopped first, so it cannot carry on after the camera has been put back to
    // normal.
    if (navigation.freezeCo) stopCoroutine(navigation.freezeCo);
    navigation.freezeCo = {};
    if (Camera* cam = mainCamera.get()) {
        // Without a target texture the camera draws to the screen again, and the still picture
        // that covered it can be hidden.
        cam->targetTexture.reset();
        cam->setEnabled(true);
    }
    show(renderedTextureObject, false);
    if (BlurEffect* b = blurEffect.get()) b->setEnabled(false);
}

// ---- purchase dialog ----

void MainGarageManager::openDialog(Pending what, int price, const std::string& item,
                                   bool diamonds) {
    // Notes what the dialog is for. ConfirmYes() goes by this value alone to choose the purchase,
    // so it must be set each time before the dialog is shown.
    pending = what;
    pendingPrice = price;
    pendingItem = item;
    if (diamonds) {
        setText(diamondConfirmPriceLabel, formatN0(price));
        setText(diamondConfirmBankLabel, formatN0(Prefs::getInt("Diamond")));
    } else {
        setText(buyPriceLabel, formatN0(price));
        setText(buyBankLabel, formatN0(Prefs::getInt("Cash")));
    }
    // Exactly one of the two price panels is visible, the one for the currency asked for.
    show(diamondPriceConfirmationParent, diamonds);
    show(cashPriceConfirmationParent, !diamonds);
    popIn(buyConfirmationParent.get(), buyConfirmationPivot.get());
}

// Clearing the pending purchase is what makes a second confirmation do nothing; hiding the dialog
// alone would not prevent it.
void MainGarageManager::closeDialog() {
    pending = Pending::None;
    pendingPrice = 0;
    pendingItem.clear();
    show(buyConfirmationParent, false);
}

void MainGarageManager::ConfirmYes() {
    // Only an open dialog confirms, and only what it was opened for (a second tap does
    // nothing).
    const Pending what = pending;
    // The open page has to match as well, so a purchase begun on one page cannot go through after
    // a change to another. With no match nothing is bought and the dialog just closes.
    if (what == Pending::Car && currentMenu == "Garage") {
        Log::info("ShowADOnPlay");
        showroom.BuyCarYes();
    } else if (what == Pending::Customization &&
               (currentMenu == "Visual" || currentMenu == "Parts")) {
        Log::info("ShowADOnPlay");
        paintShop.ApplyChanges();
    } else if (what == Pending::Map && currentMenu == "Maps") {
        Log::info("ShowADOnPlay");
        mapStrip.UnlockMapYes();
    }
    // The dialog is closed after the purchase because closing wipes the pending price and item.
    closeDialog();
    SetActiveAllButtons(true);
    UpdateMainLabels();
}

// The state is read before anything else, since closeDialog() resets it. A call without an open
// customisation purchase therefore applies nothing and only tidies up.
void MainGarageManager::BuyCustomizationYes() {
    const bool open = pending == Pending::Customization;
    show(buyConfirmationParent, false);
    if (open) paintShop.ApplyChanges();
    closeDialog();
    UpdateMainLabels();
}

void MainGarageManager::BuyNo() {
    closeDialog();
    SetActiveAllButtons(true);
}

void MainGarageManager::NotEnoughCash() {
    // Offers more coins and drops the purchase; the buyer has to start it again after topping up.
    show(AddCoinPanel, true);
    closeDialog();
}

void MainGarageManager::AddCoin() {
    // The sum stops at the limit of an int instead of wrapping round to a negative balance.
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"), 10000));
    UpdateMainLabels();
}

void MainGarageManager::AddGems() {
    Prefs::setInt("Diamond", saturatingAdd(Prefs::getInt("Diamond"), 100));
    UpdateMainLabels();
}

void MainGarageManager::CloseAddCoinPanel() { show(AddCoinPanel, false); }

void MainGarageManager::ClosePurchased() {
    show(purchasedCarParent, false);
    SetActiveAllButtons(true);
}

void MainGarageManager::CloseRewardedAdSucces() { show(rewardAdSuccesParent, false); }

// ---- leaving ----

void MainGarageManager::FreeModeButton() {
    // Both drive modes load the same scene and differ in this flag alone, so it has to be set
    // before the coroutine starts.
    TheManager::trafficMode = false;
    startCoroutine(DriveCo());
}

void MainGarageManager::TrafficModeButton() {
    TheManager::trafficMode = true;
    startCoroutine(DriveCo());
}

Coroutine MainGarageManager::DriveCo() {
    // The fade gets 0.3 seconds to cover the picture before the scene changes. The name of the
    // scene to drive in is left with SceneLoaderManager, because the scene loaded here is just the
    // loading screen.
    if (Node* f = fadeClose.get()) {
        TheManager::AlphaTweener(f);
        f->setActive(true);
    }
    co_await seconds(0.3f);
    SceneLoaderManager::sceneNameToLoad = "Freeroam";
    // The shell's loading scene when this build has one, else straight through the loader.
    SceneManager::load(SceneManager::isRegistered("LoadScene") ? "LoadScene" : "SceneLoader");
}

// Goes to the same scene as the drive buttons, but at once, without the fade, and with trafficMode
// left as it was last set.
void MainGarageManager::OpenMapsButton() {
    SceneLoaderManager::sceneNameToLoad = "Freeroam";
    SceneManager::load("SceneLoader");
}

void MainGarageManager::ExitGameButton() { popIn(exitGameConfirmation.get(), exitGamePivot.get()); }

void MainGarageManager::ExitGame() { Application::quit(0); }

void MainGarageManager::CloseExitGame() { show(exitGameConfirmation, false); }

void MainGarageManager::HomeButton() {
    SceneLoaderManager::sceneNameToLoad = "MainScene";
    SceneManager::load("SceneLoader");
}

namespace {

// The node of the run's market controller (the ShopManager), when there is one.
Node* shopNode() {
    // The search goes by type name, so the garage needs no header of the shop and still works in a
    // run that has none.
    return Node::findMatching(
        [](const Node& n) { return n.getComponentByTypeName("ShopManager") != nullptr; });
}

}  // namespace

// Returns the top node of the tree the shop sits in, so that the whole market is switched on or
// off and not just its controller. Null means there is no market, and awake() then hides its
// button.
Node* MainGarageManager::marketObject() {
    Node* shop = shopNode();
    return shop ? shop->root() : nullptr;
}

void MainGarageManager::OpenMarket() {
    Node* market = marketObject();
    if (!market) return;
    market->setActive(true);
    // The market is made active first and then told to bring its wallet display up to date, since
    // the balance can have changed in the garage.
    if (Node* shop = shopNode()) shop->call("SetWalletValues");
    if (BlurEffect* b = blurEffect.get()) {
        b->blurSize = 6;
        b->setEnabled(true);
    }
    // The garage's main buttons are hidden while the market is up; CloseMarket() has to bring them
    // back and turn the blur off.
    show(mainButtonsParent, false);
}

void MainGarageManager::CloseMarket() {
    // The garage's labels are read again because the market can have changed the cash or diamonds.
    // The blur and the buttons are restored even if the market object no longer exists.
    UpdateMainLabels();
    if (Node* market = marketObject()) market->setActive(false);
    if (BlurEffect* b = blurEffect.get()) b->setEnabled(false);
    show(mainButtonsParent, true);
}

}  // namespace mc
