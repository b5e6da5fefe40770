// UiDemoController: the logic of the widget demo scene: counts clicks, locks and unlocks a
// button from a toggle, shows the slider's value on labels and bars, reports the centred card
// of the strip, fades a panel and counts back actions.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Button;
class Label;
class ProgressBar;
class ScrollStrip;

class UiDemoController : public Component {
    MC_COMPONENT(UiDemoController)
public:
    // Widgets, found by their node names when the demo starts.
    Handle<Label> countLabel, volumeLabel, centeredLabel, shapeLabel, backLabel, fadeLabel;
    Handle<Button> lockedButton;
    Handle<ProgressBar> loadBar, ringBar;
    Handle<ScrollStrip> mapScroll;
    Handle<Node> fadePanel;
    MC_HANDLES(countLabel, volumeLabel, centeredLabel, shapeLabel, backLabel, fadeLabel,
               lockedButton, loadBar, ringBar, mapScroll, fadePanel)

    int clicks = 0;
    int shapeClicks = 0;
    int backs = 0;
    bool faded = false;

    void awake() override;
    void start() override;
    void declareOperations(Operations& ops) override;

    void OnCountClick();
    void OnLockToggle(bool unlocked);
    void OnVolume(float v);
    void OnCentered(std::string name);
    void OnShapeClick();
    void OnFade();
    void OnBack();
};

}  // namespace mc
