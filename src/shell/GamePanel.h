// GamePanel: the shell's in-game panel over free roam — speed and gear read-outs, reset, camera,
// lights, ABS and ESP toggles, pause, and (when free roam has no controls of its own) pedals and
// steering arrows that drive through GameScene.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class GameButton;
class GameScene;
class Label;
class MenuController;

class GamePanel final : public BasePanel {
    MC_COMPONENT(GamePanel)
public:
    Handle<Label> kph, count;
    Handle<Button> pauseBtn, restBtn, viewBtn, lightCloseBtn, lightOpenBtn, ABSCloseBtn, ABSOpenBtn,
        ESPCloseBtn, ESPOpenBtn;
    Handle<GameButton> gasBtn, brakeBtn, leftBtn, rightBtn;
    Handle<GameScene> gameScene;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(kph, count, pauseBtn, restBtn, viewBtn, lightCloseBtn, lightOpenBtn, ABSCloseBtn,
              ABSOpenBtn, ESPCloseBtn, ESPOpenBtn, gasBtn, brakeBtn, leftBtn, rightBtn, gameScene);
    }
    void awake() override;
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void update() override;

    void OnPause();
    void OnReset();
    void OnView();
    void OnLightClose();
    void OnLightOpen();
    void OnABSClose();
    void OnABSOpen();
    void OnESPClose();
    void OnESPOpen();

private:
    MenuController* controller() const;
    void swap(Button* hide, Button* show);
    void wirePedals();
};

}  // namespace mc
