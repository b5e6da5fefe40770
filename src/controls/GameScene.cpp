// GameScene: in-game panel, throttle and arrow ramps, the advert request.
#include "controls/GameScene.h"
#include <functional>
#include "controls/DriveInput.h"
#include "controls/GasButton.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/services/ChannelService.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/GameButton.h"
#include "shell/GamePanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Shows the in-game panel for a ride and drives the car from its pedals and arrows. Awake shows
// the panel, then start looks for free roam's throttle pedal and either hides the panel's driving
// buttons or binds them. Throttle and arrow callbacks just set rates and flags, which update
// integrates into the vehicle's inputs, while the brake callbacks write to the vehicle directly.
// With free roam's controls present, update writes nothing.
void GameScene::declareOperations(Operations& ops) {
    ops.add("ShowAd", &GameScene::ShowAd);
    ops.add("GasPress", &GameScene::GasPress);
    ops.add("RightPress", &GameScene::RightPress);
    ops.add("LeftPress", &GameScene::LeftPress);
    ops.add("ArrowRelease", &GameScene::ArrowRelease);
    ops.add("ShowWinPanel", &GameScene::ShowWinPanel);
    ops.add("ShowLostPanel", &GameScene::ShowLostPanel);
}

void GameScene::start() {
    // The throttle pedal stands for the whole free-roam control set. The search runs once, before
    // bindPanel reads its result, so a pedal added later goes unnoticed.
    freeroamControls_ = Node::findObjectOfType<GasButton>() != nullptr;
    bindPanel();
}

void GameScene::bindPanel() {
    auto* panel = dynamic_cast<GamePanel*>(UIManager::Instance().livePanel("GamePanel"));
    if (!panel) return;
    // One writer per vehicle input: where free roam has its own pedals and steering, the
    // panel's pedals and arrows are hidden and the panel keeps its read-outs and buttons.
    for (GameButton* b :
         {panel->gasBtn.get(), panel->brakeBtn.get(), panel->leftBtn.get(), panel->rightBtn.get()})
        if (b) b->node()->setActive(!freeroamControls_);
    if (freeroamControls_) return;
    // The callbacks are stored on the panel's buttons and may be called after this component is
    // gone, so they hold a handle and check it on each call.
    Handle<GameScene> self = this;
    auto bind = [self](GameButton* b, std::function<void(GameScene&)> down,
                       std::function<void(GameScene&)> up) {
        if (!b) return;
        b->onDown = [self, down] {
            if (GameScene* s = self.get()) down(*s);
            ShellAds::Moment("108");
        };
        b->onUp = [self, up] {
            if (GameScene* s = self.get()) up(*s);
        };
    };
    // ArrowRelease takes which arrow was let go, true for left, not a pressed state as LeftPress
    // does.
    bind(
        panel->leftBtn.get(), [](GameScene& s) { s.LeftPress(true); },
        [](GameScene& s) { s.ArrowRelease(true); });
    bind(
        panel->rightBtn.get(), [](GameScene& s) { s.RightPress(true); },
        [](GameScene& s) { s.ArrowRelease(false); });
    bind(
        panel->gasBtn.get(), [](GameScene& s) { s.GasPress(true); },
        [](GameScene& s) { s.GasPress(false); });
    bind(
        panel->brakeBtn.get(),
        [](GameScene&) {
            // The brake has no ramp: update leaves brakeInput alone, so the 1 written here stays
            // until the release callback writes 0.
            if (VehicleController* vc = DriveInput::vehicle()) vc->brakeInput = 1;
            TheManager::SetBrakeMaterial(1);
            TheManager::SetActiveLensFlares(true);
        },
        [](GameScene&) {
            if (VehicleController* vc = DriveInput::vehicle()) vc->brakeInput = 0;
            TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
            TheManager::SetActiveLensFlares(false);
        });
}

void GameScene::onDestroy() { UIManager::Instance().hidePanel("GamePanel"); }

void GameScene::ShowWinPanel() { UIManager::Instance().showPanel("WinPanel"); }
void GameScene::ShowLostPanel() { UIManager::Instance().showPanel("LostPanel"); }

void GameScene::awake() {
    // The in-game panel belongs to the menu shell; a build without it simply has no panel.
    if (Resources::exists("UI/GamePanel")) UIManager::Instance().showPanel("GamePanel");
}

void GameScene::ShowAd() { ChannelService::instance().send(ChannelService::kRequestOperate, "2"); }

// This only picks the rate; update adds it to input every frame within 0 to 1. The release rate
// has to be negative for the pedal to fall.
void GameScene::GasPress(bool down) {
    direction = down ? GasButton::kPressRate : GasButton::kReleaseRate;
    pressed = down;
}

void GameScene::RightPress(bool down) {
    // This flag keeps the arrow's ramp running in update, while rpressing picks its direction:
    // with right set and rpressing false the value falls by gravity.
    right = true;
    rpressing = down;
}

void GameScene::LeftPress(bool down) {
    left = true;
    lpressing = down;
}

void GameScene::ArrowRelease(bool leftArrow) {
    if (leftArrow) {
        left = false;
        lpressing = false;
    } else {
        right = false;
        rpressing = false;
    }
    // An opposite arrow that is still held keeps its flags and ramps up again from 0, taking 0.5 s
    // to full at sensitivity 2 up to 80 km/h.
    rightInput = 0;
    leftInput = 0;
}

void GameScene::update() {
    if (freeroamControls_) return;
    float dt = Time::deltaTime();
    // The ramp runs ahead of the vehicle check, so the pedal value keeps following the button even
    // while there is no car.
    input = DriveInput::ramp(input, direction, dt);
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    vc->throttleInput = input;
    // This repeats every frame, so a held throttle also puts out flares that a brake press has
    // just lit.
    if (pressed) TheManager::SetActiveLensFlares(false);
    if (right)
        rightInput =
            DriveInput::arrowStep(rightInput, rpressing, sensitivity, gravity, vc->speed, dt);
    if (left)
        leftInput =
            DriveInput::arrowStep(leftInput, lpressing, sensitivity, gravity, vc->speed, dt);
    // Right is positive; two fully raised arrows cancel to 0.
    vc->steerInput = rightInput - leftInput;
}

}  // namespace mc
