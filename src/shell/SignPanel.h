// SignPanel: the seven-day sign-in calendar. Day 0 is the day of the first sign-in; each later
// calendar day can be signed once, missed days can be made up by video, and nothing is paid from
// the eighth day on.
#pragma once
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class MenuScene;

class SignPanel final : public BasePanel {
    MC_COMPONENT(SignPanel)
public:
    Handle<Button> closeBtn;
    std::vector<Handle<Node>> checkInButtons;  // children 3, 4, 5: not-yet, today, signed marks
    std::vector<Handle<Node>> buSignButtons;   // make-up buttons of the seven days
    int checkInRecords[7] = {};
    std::vector<std::string> itemSprite{"UI/Icons/Bike"};
    int diffDay = 0;
    int signId = 0;
    int rewardDay = 7;
    Handle<MenuScene> menuScene;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(closeBtn, checkInButtons, buSignButtons, menuScene);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;

    void Sign(int id);
    void BuSign(int id);
    void GetReward(int today);
    void Close();
    // Pays the reward of a calendar day (0..6).
    static void PayDay(int day);

private:
    void readRecords();
    void writeRecords();
    void showMarks();
};

}  // namespace mc
