// GamePanel: read-outs, toggles and the shell's pedals and arrows.
#include "shell/GamePanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/GameButton.h"
#include "shell/PausePanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Shows speed, gear and toggle states of the ride and passes button presses on as named operations
// of the MenuController node. Init binds the buttons and sets the starting states; from then on
// update reads the shared vehicle controller each frame and corrects whatever differs. The swap in
// a click handler is therefore just an immediate response, and the bike's own state has the last
// word.
void GamePanel::awake() {
    MC_WIRE(node(), kph, count, pauseBtn, restBtn, viewBtn, lightCloseBtn, lightOpenBtn,
            ABSCloseBtn, ABSOpenBtn, ESPCloseBtn, ESPOpenBtn, gasBtn, brakeBtn, leftBtn, rightBtn);
    BasePanel::awake();
}

void GamePanel::ShowPanel() { ShowActivated(); }

void GamePanel::HidePanel(std::function<void()> cellBack) {
    node()->setActive(false);
    // The callback is moved into the base call, so it must not be used here afterwards.
    BasePanel::HidePanel(std::move(cellBack));
}

void GamePanel::drive(const char* op) {
    // The node is looked up on each press; if the scene has none, the operation is dropped.
    if (Node* n = Node::findByName("MenuController")) n->call(op);
}

void GamePanel::Init() {
    gameScene = Node::findByName("GameScene");
    onClick(pauseBtn, &GamePanel::OnPause);
    onClick(restBtn, &GamePanel::OnReset);
    onClick(viewBtn, &GamePanel::OnView);
    onClick(lightCloseBtn, &GamePanel::OnLightClose);
    onClick(lightOpenBtn, &GamePanel::OnLightOpen);
    onClick(ABSCloseBtn, &GamePanel::OnABSClose);
    onClick(ABSOpenBtn, &GamePanel::OnABSOpen);
    onClick(ESPCloseBtn, &GamePanel::OnESPClose);
    onClick(ESPOpenBtn, &GamePanel::OnESPOpen);
    // The toggles start in the state the bike has (head lights off at the start of a ride).
    VehicleController* vc = TheManager::drv_controller.get();
    // Without a vehicle both toggles start as off.
    const bool abs = vc && vc->ABS, esp = vc && vc->ESP;
    showPair(lightCloseBtn.get(), lightOpenBtn.get(), false);
    showPair(ABSCloseBtn.get(), ABSOpenBtn.get(), abs);
    showPair(ESPCloseBtn.get(), ESPOpenBtn.get(), esp);
    // Without an integrator in the scene the pedals and arrows have nothing to drive.
    if (!gameScene)
        for (GameButton* g : {gasBtn.get(), brakeBtn.get(), leftBtn.get(), rightBtn.get()})
            if (g) g->node()->setActive(false);
}

void GamePanel::update() {
    VehicleController* vc = TheManager::drv_controller.get();
    if (!vc) return;
    // The toggles follow the bike, whichever control (keys, free roam's buttons) switched it.
    Node* lights = TheManager::headLightsParent.get();
    // A missing lights node counts as lights off.
    showPair(lightCloseBtn.get(), lightOpenBtn.get(), lights && lights->activeSelf());
    showPair(ABSCloseBtn.get(), ABSOpenBtn.get(), vc->ABS);
    showPair(ESPCloseBtn.get(), ESPOpenBtn.get(), vc->ESP);
    // The read-outs' texts are rebuilt only when the figure they show changes.
    const int speed = roundToInt(vc->speed * TheManager::mileMultiplier);
    // The comparison is on the rounded figure: 49.6 writes 50KPH, and 50.3 in the next frame
    // leaves the text alone.
    if (Label* l = kph.get(); l && speed != shownKph_) {
        shownKph_ = speed;
        l->setText(std::to_string(speed) + "KPH");
    }
    // currentGear counts from 0, so gear 0 going forward reads 1档. A direction of 0 or less reads
    // R档; kReverse differs from kNone, so a bike that starts out in reverse still gets its label
    // written.
    const int gear = vc->direction > 0 ? vc->currentGear + 1 : kReverse;
    if (Label* l = count.get(); l && gear != shownGear_) {
        shownGear_ = gear;
        l->setText(gear != kReverse ? std::to_string(gear) + "档" : "R档");
    }
}

void GamePanel::showPair(Button* off, Button* on, bool isOn) {
    // Each button is switched only when its state differs, because this runs every frame. The two
    // are tested separately, so a pair with one button missing still works.
    if (off && off->node()->activeSelf() == isOn) off->node()->setActive(!isOn);
    if (on && on->node()->activeSelf() != isOn) on->node()->setActive(isOn);
}

void GamePanel::swap(Button* hide, Button* show) {
    if (hide) hide->node()->setActive(false);
    if (show) show->node()->setActive(true);
    // The swap does not ask the bike. If the operation changed nothing, the next update with a
    // vehicle puts the pair back.
    ShellAds::Moment("108");
}

void GamePanel::OnPause() { UIManager::Instance().ShowPanel<PausePanel>(); }

void GamePanel::OnReset() {
    drive("ResetCar");
    ShellAds::Moment("108");
}

void GamePanel::OnView() {
    drive("ChangeCamera");
    ShellAds::Moment("108");
}

// The button names give the state on display, not the effect of a press: lightCloseBtn is visible
// while the lights are off. Both light handlers send the same operation, so it has to act as a
// toggle; the ABS and ESP pairs work the same way.
void GamePanel::OnLightClose() {
    drive("HeadLightsButton");
    swap(lightCloseBtn.get(), lightOpenBtn.get());
}

void GamePanel::OnLightOpen() {
    drive("HeadLightsButton");
    swap(lightOpenBtn.get(), lightCloseBtn.get());
}

void GamePanel::OnABSClose() {
    drive("AbsButton");
    swap(ABSCloseBtn.get(), ABSOpenBtn.get());
}

void GamePanel::OnABSOpen() {
    drive("AbsButton");
    swap(ABSOpenBtn.get(), ABSCloseBtn.get());
}

void GamePanel::OnESPClose() {
    drive("EspButton");
    swap(ESPCloseBtn.get(), ESPOpenBtn.get());
}

void GamePanel::OnESPOpen() {
    drive("EspButton");
    swap(ESPOpenBtn.get(), ESPCloseBtn.get());
}

}  // namespace mc
