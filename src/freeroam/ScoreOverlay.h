// ScoreOverlay: the free-roam overlay of the scoring and the pickups (drift/jump score pop-up,
// cash-bonus read-out, diamond, map, cash, shop-entrance, locked-map, no-gravity and repair
// notices), built from "UI/ScoreOverlay". At start it hands its nodes to the drive controller's
// interface fields of the same names that the scene left empty, gives them their tweens, and
// then keeps the score texts current and closes the short notices after their display time.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Label;
class MenuController;

class ScoreOverlay final : public Component {
    MC_COMPONENT(ScoreOverlay)
public:
    static constexpr float kNoticeSeconds = 2.5f;  // how long a pickup notice stays
    static constexpr float kPopupLinger = 1.5f;    // the score pop-up after a score closed

    Handle<MenuController> menuController;
    Handle<Label> scoreText;      // under scorePopupParent
    Handle<Label> bonusCashText;  // under bonusCashPivot

    // Creates "UI/ScoreOverlay" in the current scene unless one is there already.
    static void ensureInScene();
    // The pop-up text of a score in progress ("DRIFT 120 m", "JUMP 25.5 m").
    static std::string scoreLabel(const std::string& scoreType, float metres);

    MC_HANDLES(menuController, scoreText, bonusCashText)
    void start() override;
    void update() override;

private:
    struct Notice {
        Handle<Node> node;
        const char* hideOp;
        float shownAt;
        bool wasShown;
    };
    void bind(MenuController& mc);
    void addTweens(MenuController& mc);
    void updatePopup(MenuController& mc);
    void updateNotices(MenuController& mc);
    std::vector<Notice> notices_;
    bool scoring_ = false;
    float scoreEndedAt_ = -1;
    int shownBonus_ = -1;
    std::string shownScore_;
};

}  // namespace mc
