// GarageNavigation: entering the pages, the settings overlay and the back action.
#include "garage/GarageNavigation.h"
#include "garage/CameraRotateAroundObject.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenPlayer.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {

// Moves the player between the garage's pages by showing and hiding panels, tweening the camera
// centre and noting the position in three strings. currentMenu names the page,
// currentCustomizationMenu the level inside Visual or Parts, and currentAltMenu the settings
// overlay on top of a page. The Back methods read these strings to undo one level, so a page that
// sets the wrong one is left the wrong way. Back deals with notices, a pending purchase, the maps
// and the drive page, and passes the rest to BackButton.
const std::string& tr(const std::string& zh, const std::string& en) {
    return LanguageManager::pick(zh, en);
}
// The camera centre of the line-up, shared by OpenCars and the way out of customisation so that
// both end in the same view.
const Vec3 kCarsCenter{-0.818f, 1.25f, 0.5f};

}  // namespace

void GarageNavigation::rotateCenter(Vec3 euler) {
    if (Node* c = g_.cameraCenter.get()) Tween::rotateTo(c, euler, 1, Ease::InOutCubic, true);
}

void GarageNavigation::moveCenter(Vec3 worldPos) {
    if (Node* c = g_.cameraCenter.get()) Tween::moveTo(c, worldPos, 1, Ease::InOutCubic, true);
}

// Changes only the height: x and z are read at the moment of the call, so a move still under way
// gives its present sideways position to the new target.
void GarageNavigation::moveCenterY(float y, float seconds, bool easeOut) {
    Node* c = g_.cameraCenter.get();
    if (!c) return;
    Vec3 p = c->transform().position();
    p.y = y;
    Tween::moveTo(c, p, seconds, easeOut ? Ease::OutCubic : Ease::InOutCubic, true);
}

// Does two things: the flag informs the orbit object, and the tween turns its pivot back to zero
// within a second.
void GarageNavigation::resetOrbit() {
    if (CameraRotateAroundObject* o = g_.cameraRotateAroundObject.get()) o->reset = true;
    if (Node* p = g_.cameraRotatePivot.get())
        Tween::rotateTo(p, {0, 0, 0}, 1, Ease::InOutCubic, false);
}

// Works on the local position and keeps x and z. A null node is ignored, so callers can pass a
// handle's get() directly.
void GarageNavigation::slideY(Node* n, float y, float seconds) {
    if (!n) return;
    Vec3 p = n->transform().localPosition();
    p.y = y;
    Tween::moveTo(n, p, seconds, Ease::InOutCubic, false);
}

// Remembers whether the first menu was open, so that uncoverFirstMenu brings it back only in that
// case. Calls must be paired: a second one before uncovering would find the menu hidden and record
// false.
void GarageNavigation::coverFirstMenu() {
    firstMenuCovered_ = g_.firstMenuParent && g_.firstMenuParent->activeSelf();
    MainGarageManager::show(g_.firstMenuParent, false);
}

// Clears the flag, so one cover is undone once, and tells the caller whether the first menu came
// back. BackButton uses the answer to choose between that menu and the line-up.
bool GarageNavigation::uncoverFirstMenu() {
    const bool covered = firstMenuCovered_;
    if (covered) MainGarageManager::show(g_.firstMenuParent, true);
    firstMenuCovered_ = false;
    return covered;
}

void GarageNavigation::storeShownCar() {
    // Only an owned bike becomes the one ridden; a bike on show that is not owned leaves the
    // stored choice as it is.
    if (const StockCarProperties* s = g_.shownStock(); s && Prefs::getInt(s->carID) == 1) {
        Prefs::setString("CurrentCarID", s->carID);
        g_.currentCarID = s->carID;
    }
}

// The shown bike is stored before GetCurrentCarValues runs, so the choice is settled by the time
// the values are fetched. coverFirstMenu records where the player came from, and BackButton uses
// that on the way out.
void GarageNavigation::OpenUpgrade() {
    g_.prompts.DisableCareerCreatedParent();
    g_.ChangeTitle(tr("升级", "UPGRADE"));
    storeShownCar();
    MainGarageManager::show(g_.cameraRotateButton, false);
    TheManager::GetCurrentCarValues(true);
    g_.currentMenu = "Upgrade";
    rotateCenter({0, -135, -10});
    moveCenter({-1, 0.8f, 0.1f});
    resetOrbit();
    MainGarageManager::popIn(g_.upgradeParent.get());
    coverFirstMenu();
    MainGarageManager::show(g_.selectCarParent, false);
    MainGarageManager::show(g_.topLeftButtonsParent, false);
    MainGarageManager::show(g_.backButtonObject, true);
    g_.upgrades.fill();
}

// The common entry of the customisation and parts pages, which differ only in title, menu name,
// panel, install caption and whether the performance bars are hidden. The level starts at "Main",
// the outermost one, from which backFromCustomization returns to the garage.
void GarageNavigation::enterCustomization(const std::string& title, const char* menu, Node* page,
                                          bool hideBars, const std::string& installCaption) {
    g_.ChangeTitle(title);
    storeShownCar();
    TheManager::GetCurrentCarValues(true);
    g_.currentMenu = menu;
    g_.currentCustomizationMenu = "Main";
    moveCenterY(1.0f, 1, false);
    MainGarageManager::popIn(page);
    MainGarageManager::show(g_.selectCarParent, false);
    MainGarageManager::show(g_.topLeftButtonsParent, false);
    if (hideBars) MainGarageManager::show(g_.performanceBarsParent, false);
    MainGarageManager::show(g_.backButtonObject, true);
    MainGarageManager::setText(g_.installTextLabel, installCaption);
}

void GarageNavigation::OpenVisual() {
    enterCustomization(tr("定制", "CUSTOMIZE"), "Visual", g_.visualParent.get(), true,
                       tr("油漆", "PAINT"));
}

void GarageNavigation::OpenParts() {
    // The false keeps the performance bars on screen, unlike on the customisation page.
    enterCustomization(tr("配件", "PARTS"), "Parts", g_.partsParent.get(), false,
                       tr("安装", "INSTALL"));
}

// Also the way back from the drive page, hence the hiding of driveParent. Setting currentMenu to
// "Garage" comes with it, so a further Back no longer matches "Drive".
void GarageNavigation::OpenCars() {
    MainGarageManager::show(g_.firstMenuParent, false);
    MainGarageManager::show(g_.driveParent, false);
    MainGarageManager::show(g_.carsMenuParent, true);
    MainGarageManager::show(g_.selectCarParent, true);
    MainGarageManager::show(g_.performanceBarsParent, true);
    rotateCenter({0, -145, 0});
    moveCenter(kCarsCenter);
    resetOrbit();
    g_.SetActiveArrows();
    g_.currentMenu = "Garage";
}

// Stores first because OpenFirstMenu reads the stored id back; the other way round, the bike
// ridden before would reappear.
void GarageNavigation::SelectCarButton() {
    storeShownCar();
    OpenFirstMenu();
}

// Activates the bike with this id, hides the others and points currentCarNumber at the match. If
// no id matches, the whole line-up is hidden and the number keeps its old value.
void GarageNavigation::hideLineupExcept(const std::string& carID) {
    for (size_t i = 0; i < g_.cars.size(); ++i) {
        Node* car = g_.cars[i].get();
        if (!car) continue;
        const StockCarProperties* s = car->getComponent<StockCarProperties>();
        const bool match = s && s->carID == carID;
        car->setActive(match);
        if (match) g_.currentCarNumber = static_cast<int>(i);
    }
}

void GarageNavigation::OpenFirstMenu() {
    MainGarageManager::show(g_.firstMenuParent, true);
    MainGarageManager::show(g_.carsMenuParent, false);
    MainGarageManager::show(g_.driveParent, false);
    rotateCenter({0, -140, 0});
    moveCenter(g_.startedCameraCenterPos);
    // Works from the stored choice, so a bike that was only on show and is not owned gives way to
    // the one ridden. It runs before showCurrent, which then finds currentCarNumber already
    // updated.
    hideLineupExcept(Prefs::getString("CurrentCarID"));
    g_.showroom.showCurrent(false);
}

void GarageNavigation::DriveButton() {
    g_.prompts.DisableCareerCreatedParent();
    storeShownCar();
    MainGarageManager::show(g_.firstMenuParent, false);
    MainGarageManager::show(g_.carsMenuParent, false);
    MainGarageManager::show(g_.selectCarParent, false);
    MainGarageManager::show(g_.performanceBarsParent, false);
    MainGarageManager::show(g_.driveParent, true);
    rotateCenter({0, 40, 0});
    // Takes the height the centre had at the start, so only the sideways position is particular to
    // this page.
    moveCenter({0, g_.startedCameraCenterPos.y, 0.1f});
    resetOrbit();
    if (Node* p = g_.driveModesPivot.get()) {
        TheManager::PositionTweener(p);
        p->transform().setLocalPosition({250, 0, 0});
    }
    g_.currentMenu = "Drive";
}

// Lays the settings over the current page. currentMenu is left alone and only currentAltMenu is
// set, because BackButton needs the page's name to bring its panels back.
void GarageNavigation::OpenSettings() {
    g_.prompts.DisableCareerCreatedParent();
    // Written before the panel is activated, so that it cannot appear for a moment at its old
    // opacity.
    if (Node* s = g_.settingsParent.get())
        Tween::writeChannel(s, TweenChannel::Alpha, Vec4{0, 0, 0, 0}, false);
    if (BlurEffect* b = g_.blurEffect.get()) {
        b->blurSize = 6;
        b->setEnabled(true);
    }
    freezeCo = g_.startCoroutine(FreezeFrame());
    coverFirstMenu();
    MainGarageManager::show(g_.carsMenuParent, false);
    MainGarageManager::show(g_.selectCarParent, false);
    MainGarageManager::show(g_.performanceBarsParent, false);  // the live bars over a still frame
    MainGarageManager::show(g_.driveParent, false);
    MainGarageManager::show(g_.mapsMenuParent, false);
    if (Node* s = g_.settingsParent.get()) {
        s->setActive(true);
        TheManager::AlphaTweener(s);
    }
    MainGarageManager::show(g_.topLeftButtonsParent, false);
    MainGarageManager::show(g_.backButtonObject, true);
    g_.currentAltMenu = "SettingsMenu";
    g_.settings.syncSliders();
}

// Swaps the live view for a still picture: the camera draws into a texture of screen size, an
// image shows that texture, and the camera is then switched off. The second wait gives the camera
// a frame to draw in; without it the picture would stay empty.
Coroutine GarageNavigation::FreezeFrame() {
    co_await next_frame();
    Camera* cam = g_.mainCamera.get();
    if (!cam) co_return;
    auto rt = std::make_shared<Texture>(Application::screenWidth(), Application::screenHeight());
    rt->renderTarget = true;
    rt->repeat = false;
    rt->mipmaps = false;
    cam->targetTexture = rt;
    if (Node* shown = g_.renderedTextureObject.get()) {
        if (Image* img = shown->getComponent<Image>()) img->setTexture(rt);
        shown->setActive(true);
    }
    co_await next_frame();
    // Looked up again because the camera may have been destroyed during the wait.
    if ((cam = g_.mainCamera.get())) cam->setEnabled(false);
}

// Brings in the fade, waits a quarter of a second and then swaps the panels. currentMenu changes
// before the wait, so a Back press in that time already counts as leaving the maps.
Coroutine GarageNavigation::OpenMaps() {
    g_.prompts.DisableCareerCreatedParent();
    g_.currentMenu = "Maps";
    MainGarageManager::popIn(g_.nextFade.get());
    // Disabled so that no arrow click changes the bike during the wait; SetActiveArrows sets their
    // state again afterwards.
    if (Button* r = g_.rightArrowCars.get()) r->setInteractable(false);
    if (Button* l = g_.leftArrowCars.get()) l->setInteractable(false);
    co_await seconds(0.25f);
    // Runs on every visit but builds the cards only once, as build returns early when they exist.
    g_.mapStrip.build();
    g_.SetActiveArrows();
    MainGarageManager::show(g_.carsMenuParent, false);
    MainGarageManager::show(g_.selectCarParent, false);
    MainGarageManager::show(g_.firstMenuParent, false);
    MainGarageManager::show(g_.performanceBarsParent, false);  // no bike stands behind the maps
    MainGarageManager::show(g_.mapsMenuParent, true);
    // The bikes and the camera are switched off together here, and BackCars has to switch both on
    // again.
    MainGarageManager::show(g_.carPosition, false);
    if (Camera* cam = g_.mainCamera.get()) cam->setEnabled(false);
    g_.mapStrip.SetActiveMapArrows();
}

// The counterpart of OpenMaps. The menu name changes before the wait, so a second Back press does
// not find "Maps" and start this coroutine again.
Coroutine GarageNavigation::BackCars() {
    MainGarageManager::popIn(g_.nextFade.get());
    if (Button* r = g_.rightMapArrow.get()) r->setInteractable(false);
    if (Button* l = g_.leftMapArrow.get()) l->setInteractable(false);
    g_.ChangeTitle(tr("车库", "GARAGE"));
    g_.currentMenu = "Garage";
    co_await seconds(0.35f);
    g_.mapStrip.SetActiveMapArrows();
    MainGarageManager::show(g_.carsMenuParent, true);
    MainGarageManager::show(g_.selectCarParent, true);
    MainGarageManager::show(g_.performanceBarsParent, true);
    MainGarageManager::show(g_.mapsMenuParent, false);
    MainGarageManager::show(g_.carPosition, true);
    if (Camera* cam = g_.mainCamera.get()) cam->setEnabled(true);
}

// Shared by the editor levels that had moved the camera: returns it to its starting distance
// within two seconds and the centre to height 1 within one.
void GarageNavigation::returnView() {
    if (Node* cam = g_.myCamera.get())
        Tween::moveTo(cam, {0, 0, g_.cameraStartZ}, 2, Ease::OutCubic, false);
    moveCenterY(1.0f, 1, true);
}

void GarageNavigation::Back() {
    // Notices close first.
    if (Node* n = g_.newCareerCreatedParent.get(); n && n->activeSelf())
        return g_.prompts.DisableCareerCreatedParent();
    if (Node* m = g_.messageParent.get(); m && m->activeSelf()) return g_.prompts.CloseMessage();
    // These cases are skipped while the settings are open. With settings over the maps, the first
    // Back closes only the overlay, and the next one finds currentAltMenu empty and leaves the
    // maps.
    if (g_.currentAltMenu.empty()) {
        if (g_.pending != MainGarageManager::Pending::None) return g_.BuyNo();
        if (g_.currentMenu == "Maps") return void(g_.startCoroutine(BackCars()));
        if (g_.currentMenu == "Drive") return OpenCars();
    }
    BackButton();
}

// Selector dots, button states and the orbit are reset before any branch, so this happens
// whichever page is left. The overlay is tested first since currentMenu still names the page
// beneath it.
void GarageNavigation::BackButton() {
    g_.paintShop.destroyDots();
    g_.SetActiveAllButtons(true);
    if (CameraRotateAroundObject* o = g_.cameraRotateAroundObject.get()) o->reset = true;
    using G = MainGarageManager;
    // A. The settings overlay.
    if (g_.currentAltMenu == "SettingsMenu") {
        G::show(g_.settingsParent, false);
        if (g_.currentMenu == "Garage") {
            G::show(g_.selectCarParent, true);
            // The garage page has two faces; the line-up menu is shown only if the first menu was
            // not the one covered.
            if (!uncoverFirstMenu()) G::show(g_.carsMenuParent, true);
            G::show(g_.performanceBarsParent, true);
        } else if (g_.currentMenu == "Maps") {
            G::show(g_.mapsMenuParent, true);
        } else if (g_.currentMenu == "Drive") {
            G::show(g_.driveParent, true);
        }
        G::show(g_.topLeftButtonsParent, true);
        G::show(g_.backButtonObject, false);
        g_.DisableBlur();
        g_.currentAltMenu.clear();
        g_.UpdateKMLabels();
        return;  // one level per press
    }
    // B. Upgrades.
    if (g_.currentMenu == "Upgrade") {
        g_.ChangeTitle(tr("车库", "GARAGE"));
        G::show(g_.upgradeParent, false);
        uncoverFirstMenu();
        G::show(g_.selectCarParent, true);
        G::show(g_.topLeftButtonsParent, true);
        G::show(g_.backButtonObject, false);
        rotateCenter({0, -145, 0});
        moveCenter(g_.startedCameraCenterPos);
        g_.currentMenu = "Garage";
        G::show(g_.cameraRotateButton, true);
        if (CameraRotateAroundObject* o = g_.cameraRotateAroundObject.get()) o->reset = true;
        G::show(g_.performanceBarsParent, true);
        return;
    }
    // C. Customisation and parts (the parts page steps back like the customisation page).
    if (g_.currentMenu == "Visual" || g_.currentMenu == "Parts") return backFromCustomization();
    // The look-around page.
    if (g_.currentMenu == "LookCar") g_.prompts.BackFromLook();
}

// Goes up one level per call. From the paint editor, for example, it takes three: "Paint" to
// "PaintMain", then to "Main", then out to the garage.
void GarageNavigation::backFromCustomization() {
    using G = MainGarageManager;
    G::show(g_.paintedSprite, false);
    // A copy, because the branches overwrite the field and some of them test the level again
    // further down.
    const std::string level = g_.currentCustomizationMenu;
    auto showAll = [&](const char* group, bool on) {
        // Switches the children and not the group itself; a group that is not in the scene is
        // passed over.
        if (Node* n = Node::findByName(group))
            for (Node* c : n->children()) c->setActive(on);
    };
    // The parts the colour editing levels have in common. Sliders and selectors belong to single
    // levels, so their branches hide them separately.
    auto hideEditor = [&] {
        G::show(g_.colorSetterParent, false);
        if (Button* b = g_.installButton.get()) b->node()->setActive(false);
        G::show(g_.customizationCostParent, false);
    };
    if (level == "Main") {
        g_.ChangeTitle(tr("车库", "GARAGE"));
        g_.TweenCamera(-140, g_.cameraStartZ, 0, 0, 5);
        G::show(g_.performanceBarsParent, true);
        G::show(g_.visualParent, false);
        G::show(g_.partsParent, false);
        G::show(g_.selectCarParent, true);
        G::show(g_.carsMenuParent, true);
        G::show(g_.topLeftButtonsParent, true);
        G::show(g_.backButtonObject, false);
        g_.currentMenu = "Garage";
        rotateCenter({0, -145, 0});
        moveCenter(kCarsCenter);
    } else if (level == "PaintMain") {
        showAll("allVisualButtons", true);
        showAll("allPaintButtons", false);
        slideY(g_.paintButtonsPivot.get(), -200, 0.4f);
        slideY(g_.visualButtonsPivot.get(), 0, 0.6f);
        G::show(g_.paintButtonsParent, false);
        g_.currentCustomizationMenu = "Main";
    } else if (level == "MetalMain") {
        showAll("allVisualButtons", true);
        showAll("allMetalButtons", false);
        slideY(g_.metalButtonsPivot.get(), -200, 0.4f);
        slideY(g_.visualButtonsPivot.get(), 0, 0.6f);
        G::show(g_.metalButtonsParent, false);
        g_.currentCustomizationMenu = "Main";
    } else if (level == "Paint") {
        showAll("allPaintButtons", true);
        slideY(g_.paintButtonsPivot.get(), 0, 0.6f);
        g_.currentCustomizationMenu = "PaintMain";
        hideEditor();
        if (Slider* s = g_.softnessSlider.get()) s->node()->setActive(false);
        TheManager::SetPartColors();
        returnView();
    } else if (level == "Vinyls") {
        showAll("allVisualButtons", true);
        G::show(g_.selectorDotsParent, false);
        hideEditor();
        G::show(g_.vinylButtonsPivot, false);
        TheManager::SetPartColors();
        slideY(g_.visualButtonsPivot.get(), 0, 0.6f);
        g_.currentCustomizationMenu = "Main";
        returnView();
    } else if (level == "Metal") {
        showAll("allMetalButtons", true);
        // Put at -200 first, so the slide rises from below wherever the pivot was left.
        if (Node* p = g_.metalButtonsPivot.get()) p->transform().setLocalPosition({0, -200, 0});
        slideY(g_.metalButtonsPivot.get(), 0, 0.6f);
        g_.currentCustomizationMenu = "MetalMain";
        G::show(g_.selectorDotsParent, false);
        hideEditor();
        G::show(g_.metalSelectorParent, false);
        if (Slider* s = g_.softnessSlider.get()) s->node()->setActive(false);
        TheManager::SetPartColors();
        returnView();
    } else if (level == "Leds" || level == "WindowTint") {
        showAll("allVisualButtons", true);
        slideY(g_.visualButtonsPivot.get(), 0, 0.6f);
        g_.currentCustomizationMenu = "Main";
        G::show(g_.selectorDotsParent, false);
        hideEditor();
        // The two levels share their way out; only the refresh at the end differs, and the tint
        // slider has to be hidden as well.
        if (level == "Leds") {
            g_.paintShop.UpdateCarLeds();
        } else {
            if (Slider* s = g_.tintSlider.get()) s->node()->setActive(false);
            TheManager::SetPartColors();
        }
        returnView();
    } else if (level == "Rims" || level == "TuningStance") {
        if (level == "Rims")
            G::show(g_.selectorDotsParent, false);
        else
            G::show(g_.tuningStanceParent, false);
        slideY(g_.visualButtonsPivot.get(), 0, 0.5f);
        showAll("allVisualButtons", true);
        // Only the install button is hidden here and not the whole editor, so the stance branch
        // has to hide the cost itself.
        if (Button* b = g_.installButton.get()) b->node()->setActive(false);
        moveCenterY(1.0f, 1, false);
        if (level == "Rims") {
            g_.wheelShop.closeRims();
        } else {
            g_.wheelShop.closeStance();
            G::show(g_.customizationCostParent, false);
        }
        g_.currentCustomizationMenu = "Main";
        // The same camera call as on leaving "Main", used in place of returnView.
        g_.TweenCamera(-140, g_.cameraStartZ, 0, 0, 5);
    }
}

}  // namespace mc
