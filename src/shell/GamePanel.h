// GamePanel: the shell's in-game panel over free roam — speed and gear read-outs, reset, camera,
// lights, ABS and ESP toggles and pause; its pedals and steering arrows are bound by the scene's
// integrator (GameScene), which hides them where free roam has controls of its own. The buttons
// reach the scene's drive controller through its named operations.
#pragma once
#include "shell/BasePanel.h"
#include <limits>

namespace mc {

class GameButton;
class Label;

class GamePanel final : public BasePanel {
    MC_COMPONENT(GamePanel)
public:
    Handle<Label> kph, count;
    Handle<Button> pauseBtn, restBtn, viewBtn, lightCloseBtn, lightOpenBtn, ABSCloseBtn, ABSOpenBtn,
        ESPCloseBtn, ESPOpenBtn;
    Handle<GameButton> gasBtn, brakeBtn, leftBtn, rightBtn;
    Handle<Node> gameScene;  // the node of the scene's integrator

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
    // Runs a named operation of the scene's drive controller ("MenuController").
    void drive(const char* op);
    void swap(Button* hide, Button* show);
    // Shows the "on" button of a toggle pair when isOn, else the "off" one.
    static void showPair(Button* off, Button* on, bool isOn);

    // The figures the read-outs show (kNone before the first frame); the gear is kReverse when
    // the bike backs.
    static constexpr int kNone = std::numeric_limits<int>::min(), kReverse = kNone + 1;
    int shownKph_ = kNone, shownGear_ = kNone;
};

}  // namespace mc
