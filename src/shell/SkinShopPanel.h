// SkinShopPanel: skins bought with coins; one of the owned skins is in use.
#pragma once
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

// Declares the skin shop panel, which holds handles to its controls and items plus the two Prefs
// key names; ownership and the current choice live in Prefs, not in members.
class Label;
class SkinItem;

class SkinShopPanel final : public BasePanel {
    MC_COMPONENT(SkinShopPanel)
public:
    Handle<Label> coins;
    Handle<Button> CloseBtn, GetCoinsBtn;
    std::vector<Handle<SkinItem>> skinItems;
    // A prefix completed by the skin id, as in "VarkoItemSkin2". Changing it would make stored
    // purchases unreachable.
    std::string SaveSkinName = "VarkoItemSkin";
    std::string SaveCurrentSkinName = "CurrentVarkoSkinNum";

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(coins, CloseBtn, GetCoinsBtn, skinItems);
    }
    void awake() override;
    void Init() override;
    void declareOperations(Operations& ops) override;

    void Buy(int id);
    void Use(int id);
    void RefItem();
    void ChangeCoins();
    void Close();
    void OpenCoins();
};

}  // namespace mc
