// PackPanel: the one-time starter pack — one rewarded video for 50 stamina, 10000 coins and the
// bike "080". Its take button shows only while the pack has not been taken.
#pragma once
#include <string>
#include "shell/BasePanel.h"

namespace mc {

class MenuScene;

class PackPanel final : public BasePanel {
    MC_COMPONENT(PackPanel)
public:
    Handle<Button> closeBtn, getPackBtn;
    std::string itemSprite = "UI/Icons/Pack";
    Handle<MenuScene> menuScene;
    std::string SavePackGetState = "TarnvelPackGetState";

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(closeBtn, getPackBtn, menuScene);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;
    void ShowPanel() override;
    void GetPackReward();
    // Pays the pack (once: a pack already taken pays nothing).
    void GetAllReward();
    void Close();

    static void PayPack(const std::string& stateKey, const std::string& icon);

private:
    void showTakeButton();
};

}  // namespace mc
