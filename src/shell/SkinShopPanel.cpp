// SkinShopPanel: buying and using skins.
#include "shell/SkinShopPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "shell/BrawnManager.h"
#include "shell/GetCoinsPanel.h"
#include "shell/MainPanel.h"
#include "shell/SkinItem.h"
#include "shell/UIManager.h"

namespace mc {

// Sells skins for coins and switches the one in use, with each skin's state kept in Prefs under
// SaveSkinName plus its id. Opening the panel numbers the items, makes skin 0 available and draws
// the states. Buy and Use write to Prefs first and then let RefItem read everything back, so the
// items only mirror what is stored.
void SkinShopPanel::awake() {
    MC_WIRE(node(), coins, CloseBtn, GetCoinsBtn);
    static const int prices[] = {0, 3000, 6000, 9000};
    // Numbering must have no gaps: the search stops at the first missing node, so with items 0, 1
    // and 3 the last is not found. It also makes each id equal to its index in skinItems, which
    // Buy relies on.
    for (int n = 0;; ++n) {
        Node* item = node()->findDeep("SkinItem" + std::to_string(n));
        if (!item) break;
        SkinItem* s = item->getComponent<SkinItem>();
        if (!s) s = item->addComponent<SkinItem>();
        s->id = n;
        // Beyond the table the step of 3000 continues: item 4 costs 12000.
        s->price = n < 4 ? prices[n] : 3000 * n;
        skinItems.push_back(s);
    }
    showMoment = "101";
    hideMoment = "106";
    BasePanel::awake();
}

void SkinShopPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("RefItem", &SkinShopPanel::RefItem);
    ops.add("ChangeCoins", &SkinShopPanel::ChangeCoins);
    ops.add("Buy", &SkinShopPanel::Buy);
    ops.add("Use", &SkinShopPanel::Use);
}

void SkinShopPanel::Init() {
    ChangeCoins();
    onClick(CloseBtn, &SkinShopPanel::Close);
    onClick(GetCoinsBtn, &SkinShopPanel::OpenCoins);
    for (auto& h : skinItems) {
        SkinItem* s = h.get();
        if (!s) continue;
        // Skin 0 is free and in use from the first opening. Once another skin is chosen its value
        // is 1, not 0, so this does not select it again.
        if (s->id == 0 && Prefs::getInt(SaveSkinName + "0") == 0) {
            Prefs::setInt(SaveSkinName + "0", 2);
            Prefs::setInt(SaveCurrentSkinName, 0);
            Prefs::flush();
        }
        s->UpdateState(Prefs::getInt(SaveSkinName + std::to_string(s->id)));
    }
}

void SkinShopPanel::Close() { UIManager::Instance().HidePanel<SkinShopPanel>(); }
void SkinShopPanel::OpenCoins() { UIManager::Instance().ShowPanel<GetCoinsPanel>(); }

void SkinShopPanel::ChangeCoins() {
    if (Label* l = coins.get()) l->setText(std::to_string(BrawnManager::instance().Coins()));
}

void SkinShopPanel::Buy(int id) {
    PlayButtonSound();
    if (id < 0 || id >= static_cast<int>(skinItems.size())) return;
    SkinItem* s = skinItems[static_cast<size_t>(id)].get();
    if (!s || Prefs::getInt(SaveSkinName + std::to_string(id)) != 0) return;  // owned already
    BrawnManager& w = BrawnManager::instance();
    // Having exactly the price is enough: 3000 coins buy a 3000 skin and leave 0.
    if (w.Coins() < s->price) {
        UIManager::Instance().ShowPanel<GetCoinsPanel>();
        return;
    }
    w.DelCoins(s->price);
    Prefs::setInt(SaveSkinName + std::to_string(id), 1);
    Prefs::flush();
    // The main panel and this one show the balance separately, so both are refreshed after the
    // deduction.
    MainPanel::RefreshWallet();
    ChangeCoins();
    RefItem();
}

void SkinShopPanel::Use(int id) {
    PlayButtonSound();
    if (Prefs::getInt(SaveSkinName + std::to_string(id)) == 0) return;  // not owned
    // Every skin in use drops to owned before the new one is marked. In the reverse order this
    // loop would also reset the skin just chosen; this way, choosing the current skin again leaves
    // it at 2.
    for (auto& h : skinItems)
        if (SkinItem* s = h.get(); s && Prefs::getInt(SaveSkinName + std::to_string(s->id)) == 2)
            Prefs::setInt(SaveSkinName + std::to_string(s->id), 1);
    Prefs::setInt(SaveSkinName + std::to_string(id), 2);
    Prefs::setInt(SaveCurrentSkinName, id);
    Prefs::flush();
    RefItem();
}

void SkinShopPanel::RefItem() {
    for (auto& h : skinItems)
        if (SkinItem* s = h.get()) s->UpdateState(Prefs::getInt(SaveSkinName + std::to_string(s->id)));
}

}  // namespace mc
