// ShellRewards: paying the shell's prizes (coins, stamina, bikes) and announcing them through
// the reward notice (TipsPanel), with the main menu's read-outs and showroom refreshed.
#pragma once
#include <string>

namespace mc {

class ShellRewards {
public:
    static constexpr int kCoins = 1;
    static constexpr int kBrawns = 2;
    // Adds `amount` coins (type 1) or stamina (type 2) and shows the typed reward notice, whose
    // take button refreshes the main menu's read-outs.
    static void PayTyped(int type, int amount);
    // Makes bike `carID` owned (with its configuration defaults when it has none yet), shows the
    // named notice with `icon` and refreshes the showroom.
    static void GrantCar(const std::string& carID, const std::string& name,
                         const std::string& icon);
    // Owned flag plus configuration defaults when the bike has no configuration yet.
    static void OwnCar(const std::string& carID);
    // The showroom shows its current bike again (owned or for sale).
    static void RefreshShowroom();
};

}  // namespace mc
