// UiManager: set-up, the light countdown, the grid arrival, camera switching, the per-frame
// display and the finish screen.
#include "racing/UiManager.h"
#include <cmath>
#include "platform/core/NodeWiring.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/SceneLoaderManager.h"
#include "racing/AiControl.h"
#include "racing/CarControl.h"
#include "racing/CarEngine.h"
#include "racing/RaceDisplay.h"
#include "racing/TrackManager.h"

namespace mc {

namespace {
// Does nothing for a null handle or when the state already matches, so callers can repeat it every
// frame.
void show(const Handle<Node>& h, bool shown) {
    if (Node* n = h.get(); n && n->activeSelf() != shown) n->setActive(shown);
}
// Sets the label only when the text differs, which spares it needless updates from the per-frame
// display.
void setText(const Handle<Label>& h, const std::string& t) {
    if (Label* l = h.get(); l && l->text != t) l->setText(t);
}
}  // namespace

// Passes the handle members, lists included, to the visitor; a handle left out of this list is not
// visited.
void UiManager::visitHandles(HandleVisitor& v) {
    v.all(car, carControl, instMenuUi, cameras, finalCam, finalMenu, startLights, rendStartLight,
          interiorHi, interiorLow, speedometer, btoCams, dashboardDisplay, dollyCam, drivingControls,
          flybyView, walkView, engineSound, txtCamName,
          txtSpeed, txtKm, txtSpeedPainel, txtRPMPainel, txtLap, txtFinal, pos1, txtTotalLaps,
          imgGear, rpmSlider);
}

// ---- set-up ----
void UiManager::wireMenu(Node* menu) {
    MC_WIRE(menu, speedometer, btoCams, txtCamName, txtSpeed, txtKm, txtLap, pos1, imgGear,
            rpmSlider, dashboardDisplay, txtSpeedPainel, txtRPMPainel, txtTotalLaps);
    drivingControls = menu->findDeep("RaceDrivingControls");
}

void UiManager::awake() {
    // A menu that was already assigned is kept and is not wired here; only one created from the
    // template goes through wireMenu.
    if (!instMenuUi) {
        if (const Node* t = Resources::loadTemplate(menuUiTemplate)) {
            Node* menu = instantiate(t);
            menu->setName(t->name());
            instMenuUi = menu;
            wireMenu(menu);
        }
    }
    show(speedometer, false);
    show(interiorLow, true);
    show(interiorHi, false);
    show(dashboardDisplay, false);
    running = false;
    setText(txtCamName, "Change camera");
    setText(txtTotalLaps, "/" + std::to_string(totalLaps));
    // carControl is rebuilt with one entry per car, null where the car is missing, so the same
    // index means the same car in both lists.
    carControl.clear();
    for (auto& c : car) {
        CarEngine* e = c.get();
        // Cars are held until lightCountdown sets _start again.
        if (e) e->_start = false;
        carControl.push_back(e ? e->node()->getComponent<TrackManager>() : nullptr);
    }
    startCoroutine(lightCountdown());
    if (MeshRenderer* r = rendStartLight.get(); r && lightTextureR) r->materials = {lightTextureR};
    for (auto& l : startLights) show(l, false);
}

// ---- the light countdown ----
Coroutine UiManager::lightCountdown() {
    // Counted from the start of this coroutine, with a waitTime of 2 the lights change at 5, 7 and
    // 9 seconds and the cars are released at 11. With fewer than three lights the waits still run,
    // so the release comes at the same moment.
    co_await seconds(5);
    if (startLights.size() >= 3) show(startLights[0], true);
    co_await seconds(waitTime);
    if (startLights.size() >= 3) {
        show(startLights[0], false);
        show(startLights[1], true);
    }
    co_await seconds(waitTime);
    if (startLights.size() >= 3) {
        show(startLights[0], false);
        show(startLights[1], false);
        show(startLights[2], true);
    }
    co_await seconds(waitTime);
    if (MeshRenderer* r = rendStartLight.get(); r && lightTextureG) r->materials = {lightTextureG};
    // Lets update begin ranking in the same step that releases the cars.
    running = true;
    for (auto& c : car)
        if (CarEngine* e = c.get()) e->_start = true;
}

// StartingGridDollyCam calls this on arrival. It swaps the fly-in view for the first race camera
// and brings up the race controls and the speedometer.
void UiManager::IniciaStartGird() {
    show(dollyCam, false);
    if (!cameras.empty()) showCamera(0, false);  // the button keeps "Change camera" until pressed
    startCoroutine(lightCountdown());
    show(btoCams, true);
    show(speedometer, true);
    show(interiorLow, true);
    show(interiorHi, false);
}

// ---- cameras ----
void UiManager::showCamera(int index, bool title) {
    if (cameras.empty()) return;  // no race cameras: nothing to switch
    // Wraps in both directions. With four cameras, index 4 becomes 0 and -1 becomes 3; the added
    // size is needed because % keeps the sign of a negative index.
    currentActiveCam = ((index % int(cameras.size())) + int(cameras.size())) % int(cameras.size());
    for (int i = 0; i < static_cast<int>(cameras.size()); ++i) show(cameras[i], i == currentActiveCam);
    Node* cam = cameras[currentActiveCam].get();
    const std::string name = cam ? cam->name() : std::string();
    if (title) setText(txtCamName, name);
    // The driver's view is recognised by the node name given in the scene builder. It swaps the
    // speedometer and low interior for the high interior and dashboard; renaming the camera would
    // leave the outside set showing.
    const bool driver = name == "Driver Camera";
    if (CarEngine* player = car.empty() ? nullptr : car[0].get()) player->interiorActive = driver ? 1 : 0;
    show(speedometer, !driver);
    show(interiorLow, !driver);
    show(interiorHi, driver);
    show(dashboardDisplay, driver);
}

void UiManager::NextCamera() {
    // After the finish applyFinish holds the view on the final camera, so switching is ignored.
    if (finished) return;
    showCamera(currentActiveCam + 1, true);
}

// ---- scene flow ----
void UiManager::SceneLoad() { SceneManager::load(SceneManager::activeScene()); }

void UiManager::Quit() {
    // The destination is stored before the loader scene is opened. The time scale is put back to 1
    // so that a slowed or stopped clock does not carry over into the next scene.
    SceneLoaderManager::sceneNameToLoad = "Freeroam";
    Time::setTimeScale(1);
    SceneManager::load("SceneLoader");
}

void UiManager::AutoDrive() {
    CarEngine* player = car.empty() ? nullptr : car[0].get();
    if (!player) return;
    Node* n = player->node();
    // The computer driver steers the car the way it steers the others: the speed-dependent
    // steering limit is the human driver's aid.
    player->_isPlayer = false;
    // The human driver's component is switched off before the computer driver is enabled, so the
    // two do not drive the car together.
    if (auto* cc = n->getComponent<CarControl>()) cc->setEnabled(false);
    auto* ai = n->getComponent<AiControl>();
    // A car whose template has no AiControl gets one now.
    if (!ai) ai = n->addComponent<AiControl>();
    ai->setEnabled(true);
    TrackManager* tm = carControl.empty() ? nullptr : carControl[0].get();
    // This is the node the car's TrackManager already moves along the route; the player's
    // AiControl was given no target when the grid was built.
    if (tm && tm->_target) ai->SetTarget(tm->_target.get());
}

// ---- every frame ----
void UiManager::updateSpeed(CarEngine& player) {
    const float shown = player.speedTypeMPH ? player.GetCurrentMPH() : player.GetCurrentKPH();
    if (shown > 0) {
        // Miles are shown as a plain whole number and kilometres padded to three digits: 7.9 reads
        // "7" or "007".
        if (player.speedTypeMPH) {
            const std::string whole = std::to_string(static_cast<long>(std::trunc(shown)));
            setText(txtKm, "mph");
            setText(txtSpeed, whole);
            setText(txtSpeedPainel, whole + " mph");
        } else {
            const std::string padded = RaceDisplay::paddedSpeed(shown);
            setText(txtKm, "Km/h");
            setText(txtSpeed, padded);
            setText(txtSpeedPainel, padded + " Km/h");
        }
    } else {
        setText(txtSpeed, "000");
    }
    const int gear = player._currentGear;
    // A gear without a picture leaves the last one showing, and the sprite is set only when it
    // changes.
    if (Image* img = imgGear.get(); img && gear >= 0 && gear < static_cast<int>(sptGear.size()) &&
                                    img->sprite != sptGear[gear])
        img->setSprite(sptGear[gear]);
    const float rpm = player.GetCurrentRPM();
    if (Slider* s = rpmSlider.get()) s->setValue(rpm, false);
    // At 3000 rpm the pitch is 0.55 + 0.6 = 1.15; from 6750 rpm on it stays at 1.9.
    if (AudioSource* engine = engineSound.get()) engine->pitch = clampf(0.55f + rpm / 5000.0f, 0.55f, 1.9f);
    setText(txtRPMPainel, std::to_string(static_cast<long>(std::trunc(rpm))));
}

void UiManager::rank() {
    if (carControl.size() != 4) return;  // the ranking is of exactly four cars
    float d[4];
    for (int i = 0; i < 4; ++i) {
        const TrackManager* t = carControl[i].get();
        // One missing tracker abandons the ranking before anything is written, so the last
        // position stays on display.
        if (!t) return;
        d[i] = t->_progressDistance;
    }
    position_ = RaceDisplay::playerPosition(d);
    setText(pos1, std::to_string(position_));
    if (TrackManager* player = carControl[0].get()) player->_startPosition = position_;
    // Written at every ranking, so the finish menu already holds the right text when it appears.
    setText(txtFinal, RaceDisplay::finishText(position_));
}

// Runs on every frame after the finish, which is cheap because show skips what is already in the
// wanted state. It also hides again a race camera that something else turned on.
void UiManager::applyFinish() {
    show(btoCams, false);
    show(drivingControls, false);
    show(finalMenu, true);
    show(finalCam, true);
    for (auto& c : cameras) show(c, false);
}

void UiManager::update() {
    CarEngine* player = car.empty() ? nullptr : car[0].get();
    if (!player) return;
    updateSpeed(*player);
    // The position is kept once the player has finished.
    if (running && !finished) rank();
    // The lap is read after ranking, so on the frame that ends the race the position has just been
    // worked out and is then kept.
    if (const TrackManager* t = carControl.empty() ? nullptr : carControl[0].get()) {
        lap = t->CurrentLap();
        setText(txtLap, std::to_string(lap));
    }
    if (lap > totalLaps) {
        // The handover to the computer driver happens once, while the finish screen below is
        // applied again each frame.
        if (!finished) {
            finished = true;
            AutoDrive();  // the car rolls on under the computer driver behind the finish screen
        }
        applyFinish();
    }
    // A missing view counts as hidden, and show then ignores the request. Both views can be on
    // together, as each key toggles only its own.
    if (Input::getKeyDown(Key::F1)) show(flybyView, !(flybyView && flybyView->activeSelf()));
    if (Input::getKeyDown(Key::F2)) show(walkView, !(walkView && walkView->activeSelf()));
    if (!finished && (Input::getKeyDown(Key::C) || Input::padButtonDown(PadButton::Y))) NextCamera();
    // Esc or the pad's B gives the race up and rides back into the city.
    if (Input::getKeyDown(Key::Escape) || Input::padButtonDown(PadButton::B)) Quit();
}

// Operations are looked up by these texts, so renaming a method does not change the name callers
// use.
void UiManager::declareOperations(Operations& ops) {
    ops.add("NextCamera", &UiManager::NextCamera);
    ops.add("SceneLoad", &UiManager::SceneLoad);
    ops.add("Quit", &UiManager::Quit);
    ops.add("IniciaStartGird", &UiManager::IniciaStartGird);
    ops.add("AutoDrive", &UiManager::AutoDrive);
}

}  // namespace mc
