// GarageUpgrades: the six performance rows (engine, turbo, tyres, transmission, chassis,
// suspension) with level, ring, next-level price and the purchase of one level.
#pragma once
#include <string>

namespace mc {

class MainGarageManager;
class Node;

class GarageUpgrades {
public:
    explicit GarageUpgrades(MainGarageManager& g) : g_(g) {}

    enum Row { Engine, Turbo, Tires, Transmission, Chassis, Suspension, kRows };
    int maxLevel[kRows] = {20, 20, 20, 20, 20, 20};
    int priceUnit[kRows] = {500, 300, 350, 400, 350, 300};

    static int price(int unit, int level, int carLevel);
    int level(Row r) const;
    void fill();
    void buy(Row r);
    void UpgradePerformanceVisual(Node* at);
    void DisableUpgradeVisual();

private:
    void showRow(Row r);
    MainGarageManager& g_;
};

}  // namespace mc
