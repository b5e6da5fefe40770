// KeyboardDriveInput: keys and pad to throttle, brake, steering, handbrake, nitro and menu keys.
#include "controls/KeyboardDriveInput.h"
#include <cmath>
#include "controls/ArrowsControlButton.h"
#include "controls/BrakeButton.h"
#include "controls/DriveInput.h"
#include "controls/GasButton.h"
#include "controls/HandBrakeButton.h"
#include "controls/NOSButton.h"
#include "controls/DriveMenu.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/PausePanel.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
float pad(PadAxis a) { return Input::padConnected() ? Input::padAxis(a) : 0.0f; }
bool padButton(PadButton b) { return Input::padConnected() && Input::padButton(b); }
bool padDown(PadButton b) { return Input::padConnected() && Input::padButtonDown(b); }
}  // namespace

float KeyboardDriveInput::combine(float current, float mine, float lastWritten) {
    float other = current == lastWritten ? 0.0f : current;
    return std::fabs(mine) >= std::fabs(other) ? mine : other;
}

void KeyboardDriveInput::update() {
    menuKeys();
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    float dt = Time::deltaTime();

    // Throttle: the pedal's ramp on the key, the trigger as it stands.
    bool gasKey = Input::getKey(Key::Up) || Input::getKey(Key::W);
    throttle_ =
        DriveInput::ramp(throttle_, gasKey ? GasButton::kPressRate : GasButton::kReleaseRate, dt);
    float throttle = std::max(throttle_, pad(PadAxis::RightTrigger));
    if (throttle > 0 || throttleActive_) {
        vc->throttleInput = combine(vc->throttleInput, throttle, wroteThrottle_);
        wroteThrottle_ = vc->throttleInput;
    }
    throttleActive_ = throttle > 0;

    // Brake pedal (all or nothing, with the brake lights).
    bool brake =
        Input::getKey(Key::Down) || Input::getKey(Key::S) || pad(PadAxis::LeftTrigger) > kTriggerOn;
    if (brake != brake_) BrakeButton::applyBrake(brake);
    brake_ = brake;
    if (gasKey && !brake) TheManager::SetActiveLensFlares(false);

    // Steering: the arrows' ramps on the keys, the stick as it stands.
    bool right = Input::getKey(Key::Right) || Input::getKey(Key::D);
    bool left = Input::getKey(Key::Left) || Input::getKey(Key::A);
    float sens = ArrowsControlButton::sensitivity, grav = 1.8f;
    rightInput_ = DriveInput::arrowStep(rightInput_, right, sens, grav, vc->speed, dt);
    leftInput_ = DriveInput::arrowStep(leftInput_, left, sens, grav, vc->speed, dt);
    float steer = rightInput_ - leftInput_;
    float stick = pad(PadAxis::LeftX);
    if (std::fabs(stick) > kStickDeadZone && std::fabs(stick) > std::fabs(steer)) steer = stick;
    if (steer != 0 || steerActive_) {
        vc->steerInput = combine(vc->steerInput, steer, wroteSteer_);
        wroteSteer_ = vc->steerInput;
    }
    steerActive_ = steer != 0;

    bool hand = Input::getKey(Key::Space) || padButton(PadButton::X);
    if (hand != handbrake_) HandBrakeButton::applyHandbrake(hand);
    handbrake_ = hand;
    bool nitro =
        Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift) || padButton(PadButton::A);
    if (nitro != nitro_) NOSButton::applyNitro(nitro);
    nitro_ = nitro;
}

DriveMenu* KeyboardDriveInput::driveController() {
    if (auto* menu = dynamic_cast<DriveMenu*>(menuController.get())) return menu;
    auto menuOf = [](const Node& n) -> Component* {
        for (auto& c : n.components())
            if (dynamic_cast<DriveMenu*>(c.get())) return c.get();
        return nullptr;
    };
    Node* n = Node::findMatching([&](const Node& node) { return menuOf(node) != nullptr; });
    menuController = n ? menuOf(*n) : nullptr;
    return dynamic_cast<DriveMenu*>(menuController.get());
}

void KeyboardDriveInput::menuKeys() {
    bool camera = Input::getKeyDown(Key::C) || padDown(PadButton::Y);
    bool lights = Input::getKeyDown(Key::L);
    bool reset = Input::getKeyDown(Key::R) || padDown(PadButton::Back);
    bool gearUp = Input::getKeyDown(Key::X) || padDown(PadButton::RightShoulder);
    bool gearDown = Input::getKeyDown(Key::Z) || padDown(PadButton::LeftShoulder);
    bool pause =
        Input::getKeyDown(Key::P) || Input::getKeyDown(Key::Escape) || padDown(PadButton::Start);
    bool back = padDown(PadButton::B);
    if (!(camera || lights || reset || gearUp || gearDown || pause || back)) return;
    DriveMenu* menu = driveController();
    if (!menu) return;
    if (pause || back) {
        // The menu shell's pause panel over the run takes the pause keys: they resume, as its
        // resume button does, rather than opening the drive pause on top of it.
        if (BasePanel* shellPause = UIManager::Instance().livePanel(PausePanel::kTypeName);
            shellPause && shellPause->node()->activeInHierarchy()) {
            static_cast<PausePanel*>(shellPause)->Resume();
            return;
        }
        // A message or a confirmation on screen closes first; then the pause opens or closes
        // (the back button only closes it).
        if (menu->driveBackOut()) return;
        if (pause || menu->drivePaused()) menu->drivePause(!menu->drivePaused());
        return;
    }
    if (menu->drivePaused()) return;  // the world is frozen behind the pause screen
    if (camera) menu->driveChangeCamera();
    if (lights) menu->driveToggleHeadLights();
    if (reset) menu->driveResetCar();
    if (gearUp) menu->driveShiftGear(+1);
    if (gearDown) menu->driveShiftGear(-1);
}

}  // namespace mc
