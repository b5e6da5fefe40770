// GamePanel: read-outs, toggles and the shell's pedals and arrows.
#include "shell/GamePanel.h"
#include <cmath>
#include "controls/GameScene.h"
#include "freeroam/MenuController.h"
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

void GamePanel::awake() {
    MC_WIRE(node(), kph, count, pauseBtn, restBtn, viewBtn, lightCloseBtn, lightOpenBtn,
            ABSCloseBtn, ABSOpenBtn, ESPCloseBtn, ESPOpenBtn, gasBtn, brakeBtn, leftBtn, rightBtn);
    BasePanel::awake();
}

void GamePanel::ShowPanel() { node()->setActive(true); }

void GamePanel::HidePanel(std::function<void()> cellBack) {
    node()->setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

MenuController* GamePanel::controller() const { return Node::findObjectOfType<MenuController>(); }

void GamePanel::Init() {
    gameScene = Node::findObjectOfType<GameScene>();
    onClick(pauseBtn, &GamePanel::OnPause);
    onClick(restBtn, &GamePanel::OnReset);
    onClick(viewBtn, &GamePanel::OnView);
    onClick(lightCloseBtn, &GamePanel::OnLightClose);
    onClick(lightOpenBtn, &GamePanel::OnLightOpen);
    onClick(ABSCloseBtn, &GamePanel::OnABSClose);
    onClick(ABSOpenBtn, &GamePanel::OnABSOpen);
    onClick(ESPCloseBtn, &GamePanel::OnESPClose);
    onClick(ESPOpenBtn, &GamePanel::OnESPOpen);
    // The toggles start in the state the bike has.
    MenuController* mc = controller();
    VehicleController* vc = mc ? mc->drvController.get() : nullptr;
    const bool lights = mc && mc->controls.headLightsOn;
    if (Button* b = lightCloseBtn.get()) b->node()->setActive(!lights);
    if (Button* b = lightOpenBtn.get()) b->node()->setActive(lights);
    const bool abs = vc && vc->ABS, esp = vc && vc->ESP;
    if (Button* b = ABSCloseBtn.get()) b->node()->setActive(!abs);
    if (Button* b = ABSOpenBtn.get()) b->node()->setActive(abs);
    if (Button* b = ESPCloseBtn.get()) b->node()->setActive(!esp);
    if (Button* b = ESPOpenBtn.get()) b->node()->setActive(esp);
    wirePedals();
}

void GamePanel::wirePedals() {
    GameScene* gs = gameScene.get();
    // One writer per vehicle input: free roam's own pedals and steering stay in charge, and
    // the panel keeps only its read-outs and buttons.
    const bool own = gs && !gs->freeroamControlsPresent();
    for (GameButton* b : {gasBtn.get(), brakeBtn.get(), leftBtn.get(), rightBtn.get()})
        if (b) b->node()->setActive(own);
    if (!own) return;
    Handle<GameScene> scene = gs;
    if (GameButton* b = leftBtn.get()) {
        b->onDown = [scene] {
            if (GameScene* s = scene.get()) s->LeftPress(true);
            ShellAds::Moment("108");
        };
        b->onUp = [scene] {
            if (GameScene* s = scene.get()) s->ArrowRelease(true);
        };
    }
    if (GameButton* b = rightBtn.get()) {
        b->onDown = [scene] {
            if (GameScene* s = scene.get()) s->RightPress(true);
            ShellAds::Moment("108");
        };
        b->onUp = [scene] {
            if (GameScene* s = scene.get()) s->ArrowRelease(false);
        };
    }
    if (GameButton* b = gasBtn.get()) {
        b->onDown = [scene] {
            if (GameScene* s = scene.get()) s->GasPress(true);
            ShellAds::Moment("108");
        };
        b->onUp = [scene] {
            if (GameScene* s = scene.get()) s->GasPress(false);
        };
    }
    if (GameButton* b = brakeBtn.get()) {
        b->onDown = [] {
            if (VehicleController* vc = TheManager::drv_controller.get()) vc->brakeInput = 1;
            TheManager::SetBrakeMaterial(1);
            TheManager::SetActiveLensFlares(true);
            ShellAds::Moment("108");
        };
        b->onUp = [] {
            if (VehicleController* vc = TheManager::drv_controller.get()) vc->brakeInput = 0;
            TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
            TheManager::SetActiveLensFlares(false);
        };
    }
}

void GamePanel::update() {
    MenuController* mc = controller();
    VehicleController* vc = mc ? mc->drvController.get() : TheManager::drv_controller.get();
    if (!vc) return;
    if (Label* l = kph.get())
        l->setText(std::to_string(roundToInt(vc->speed * TheManager::mileMultiplier)) + "KPH");
    if (Label* l = count.get())
        l->setText(vc->direction > 0 ? std::to_string(vc->currentGear + 1) + "档" : "R档");
}

void GamePanel::swap(Button* hide, Button* show) {
    if (hide) hide->node()->setActive(false);
    if (show) show->node()->setActive(true);
    ShellAds::Moment("108");
}

void GamePanel::OnPause() { UIManager::Instance().ShowPanel<PausePanel>(); }

void GamePanel::OnReset() {
    if (MenuController* m = controller()) m->controls.ResetCar();
    ShellAds::Moment("108");
}

void GamePanel::OnView() {
    if (MenuController* m = controller()) m->cameras.ChangeCamera();
    ShellAds::Moment("108");
}

void GamePanel::OnLightClose() {
    if (MenuController* m = controller()) m->controls.HeadLightsButton();
    swap(lightCloseBtn.get(), lightOpenBtn.get());
}

void GamePanel::OnLightOpen() {
    if (MenuController* m = controller()) m->controls.HeadLightsButton();
    swap(lightOpenBtn.get(), lightCloseBtn.get());
}

void GamePanel::OnABSClose() {
    if (MenuController* m = controller()) m->controls.AbsButton();
    swap(ABSCloseBtn.get(), ABSOpenBtn.get());
}

void GamePanel::OnABSOpen() {
    if (MenuController* m = controller()) m->controls.AbsButton();
    swap(ABSOpenBtn.get(), ABSCloseBtn.get());
}

void GamePanel::OnESPClose() {
    if (MenuController* m = controller()) m->controls.EspButton();
    swap(ESPCloseBtn.get(), ESPOpenBtn.get());
}

void GamePanel::OnESPOpen() {
    if (MenuController* m = controller()) m->controls.EspButton();
    swap(ESPOpenBtn.get(), ESPCloseBtn.get());
}

}  // namespace mc
