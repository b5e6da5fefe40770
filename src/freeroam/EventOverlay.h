// EventOverlay: the interface of challenge events and speed cameras, built from
// "UI/EventOverlay": offer and bet screens, countdown, the dashboards of each kind, the result
// screens, the help purchases, the captured and too-slow overlays, the promotion screen and the
// free-roam buttons. When it starts it gives its nodes their tweens; every frame it keeps the
// texts current from the drive controller (event data, time left, laps, points, speeds) and
// closes the speed-camera overlays after their display time.
#pragma once
#include <string>
#include <unordered_map>
#include "platform/core/Component.h"

namespace mc {

class Label;
class ProgressBar;
class MenuController;

class EventOverlay final : public Component {
    MC_COMPONENT(EventOverlay)
public:
    static constexpr float kCameraOverlaySeconds = 2.5f;  // real seconds
    // The screens that stop the game or take the whole screen (offer and bet, countdown, results,
    // captured shot, too slow, promotion, add-currency panel) draw on their own canvas, above the
    // menu shell's in-game bar (50) and below the pause screen, the faders and the market.
    static constexpr int kScreensSortOrder = 55;

    Handle<MenuController> menuController;
    Handle<Node> screens;  // the canvas "EventScreens" (made by liftScreens)

    // Moves the full-screen screens from this canvas onto the "EventScreens" canvas (a scene
    // root); call after the drive controller's fields are wired.
    void liftScreens();

    // "1:05.3" for a time left in seconds.
    static std::string clockText(float seconds);

    MC_HANDLES(menuController, screens)
    void start() override;
    void update() override;

private:
    Node* findDeep(const char* name) const;  // on this canvas or the lifted screens
    void addTweens(MenuController& m);
    void setText(const char* label, const std::string& text);
    void updateOffer(MenuController& m);
    void updateDashboards(MenuController& m);
    void updateResult(MenuController& m);
    void updateCamera(MenuController& m);
    std::unordered_map<std::string, Handle<Label>> labels_;
    Handle<ProgressBar> streetShowBar_;  // found once at start
    float capturedShownAt_ = -1, tooSlowShownAt_ = -1;
};

}  // namespace mc
