// DriveHud: the driving read-outs of the free-roam HUD: speed along the ground in the chosen
// unit, gear (with the shift buttons while shifting by hand), nitro tank, shell coins, cash and
// diamonds, and the current camera mode on the camera button.
// Labels are only rewritten when their value changed.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Label;
class MenuController;
class ProgressBar;

class DriveHud final : public Component {
    MC_COMPONENT(DriveHud)
public:
    Handle<MenuController> menuController;
    Handle<Label> speedLabel;
    Handle<Label> speedUnitLabel;
    Handle<Label> gearLabel;
    Handle<ProgressBar> nitroBar;
    Handle<Label> coinsLabel;
    Handle<Label> cashLabel;
    Handle<Label> diamondLabel;
    Handle<Label> cameraModeLabel;
    Handle<Node> gearUpButton;  // shown with manual shifting only
    Handle<Node> gearDownButton;
    // The wallet bar shown over the pause screen.
    Handle<Label> topBarCoinsLabel;
    Handle<Label> topBarCashLabel;
    Handle<Label> topBarDiamondLabel;

    // "R" in reverse, else the gear counted from 1.
    static std::string gearText(int currentGear, int direction);

    MC_HANDLES(menuController, speedLabel, speedUnitLabel, gearLabel, nitroBar, coinsLabel,
               cashLabel, diamondLabel, cameraModeLabel, topBarCoinsLabel, topBarCashLabel,
               topBarDiamondLabel, gearUpButton, gearDownButton)
    void update() override;

private:
    int shownSpeed_ = -1, shownGear_ = -100, shownDirection_ = 0;
    int shownCoins_ = -1, shownCash_ = -1, shownDiamonds_ = -1;
    float shownUnit_ = -1;
    int shownManual_ = -1;
    std::string shownCamera_;
};

}  // namespace mc
