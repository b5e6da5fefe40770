// GarageShowroom: the line-up of every bike at the garage's car position, stepping through it,
// price, bars and statistics of the shown bike, and buying it with cash or diamonds.
#pragma once
#include <string>

namespace mc {

class MainGarageManager;
class Node;
class StockCarProperties;

class GarageShowroom {
public:
    explicit GarageShowroom(MainGarageManager& g) : g_(g) {}

    void InstantiateCars();
    void UpdateShowingCar();
    void UpdateCarValues();
    void UpdatePerformanceBars();
    void UpdateStatistics(bool zero);
    void BuyCar();
    void CarBuy();
    void BuyCarYes();
    void SetCarPrefs();
    // The closing steps after the line-up loop (also used by the first page).
    void showCurrent(bool headLens);
    // The owned or on-sale state of a bike: dashboard and customisation entries, or the buy
    // group; an owned bike shows its stored wheels and colours.
    void showOwnership(StockCarProperties& scp);
    // Places the stored rims and tyres of car carNumber on its wheel anchors.
    void InstantiateCurrentRims(int carNumber, StockCarProperties& scp);
    void removePlacedWheels(StockCarProperties& scp);
    // The shown car's node, or null.
    Node* shownCar() const;

private:
    void prepareCar(Node* car);
    MainGarageManager& g_;
};

}  // namespace mc
