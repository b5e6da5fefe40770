// ShellRewards: prize payment and announcement.
#include "shell/ShellRewards.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"
#include "shell/MainPanel.h"
#include "shell/MenuScene.h"
#include "shell/TipsPanel.h"
#include "shell/UIManager.h"

namespace mc {

// Pays prizes, marks bikes as owned and announces both in the tips panel. PayTyped handles the two
// currencies; GrantCar records a bike through OwnCar, announces it and redraws the showroom. The
// payment or record is made before the tips panel is requested, so a null panel loses only the
// announcement.
void ShellRewards::PayTyped(int type, int amount) {
    BrawnManager& w = BrawnManager::instance();
    // Every type other than kBrawns is paid as coins; an unknown value is not rejected.
    if (type == kBrawns)
        w.AddBrawns(amount);
    else
        w.AddCoins(amount);
    MainPanel::RefreshWallet();
    if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>())
        tips->UpdateContext(type, amount, [] { MainPanel::RefreshWallet(); });
}

void ShellRewards::OwnCar(const std::string& carID) {
    // A configuration record always has a rim; a bike without one gets its defaults.
    if (!Prefs::hasKey(carID + "CurrentRimID")) TheManager::SetCarConfigurationDefaults(carID);
    // Ownership sits under the bare id, so bike "080" has the key "080" set to 1 beside
    // "080CurrentRimID". Granting it again leaves an existing configuration untouched.
    Prefs::setInt(carID, 1);
    Prefs::flush();
}

void ShellRewards::GrantCar(const std::string& carID, const std::string& name,
                            const std::string& icon) {
    OwnCar(carID);
    if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>())
        tips->UpdateContext(name, icon);
    RefreshShowroom();
}

void ShellRewards::RefreshShowroom() {
    // Without a MenuScene there is no showroom to redraw, so a reward paid elsewhere passes
    // through here without effect.
    if (MenuScene* m = Node::findObjectOfType<MenuScene>()) {
        m->currentDirection = 0;
        m->UpdateShowingCar();
        if (MainPanel* p = UIManager::Instance().GetPanel<MainPanel>()) p->ChangePrice();
    }
}

}  // namespace mc
