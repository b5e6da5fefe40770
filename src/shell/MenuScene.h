// MenuScene: the "MainScene" showroom. Creates every bike template under "CarPrefabs/", shows one
// at a time in its stock look, makes each owned bike shown the current car and sells the others
// for shell coins. Also runs the shell's first run and opens the main menu (and the starter pack
// while it is not taken).
#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class CarKeeper;
class PartKeeperSimple;
class StockCarProperties;

class MenuScene final : public Component {
    MC_COMPONENT(MenuScene)
public:
    std::vector<Handle<Node>> cars;
    int currentCarNumber = 0;
    int currentDirection = 0;
    int i = 0;
    std::string currentCarID;
    Handle<StockCarProperties> scp;
    bool garageLoaded = false;
    Handle<CarKeeper> carKeeper;
    Handle<PartKeeperSimple> currentPartKeeper;
    Handle<Node> currentPartsPosition;
    Handle<Node> partsPivot;
    Handle<Node> carLedProjector;
    Handle<Node> carPosition;
    Handle<Node> myCamera;
    std::string SavePackGetState = "TarnvelPackGetState";
    float turntableSpeed = 12.0f;  // degrees per real second the bike on show turns

    void visitHandles(HandleVisitor& v) override {
        v.all(cars, scp, carKeeper, currentPartKeeper, currentPartsPosition, partsPivot,
              carLedProjector, carPosition, myCamera);
    }

    void Init();
    void InstantiateCars();
    void UpdateShowingCar();
    void buyCar();
    void UpdateMaterials();
    void UpdateCarLeds();
    void SetCarPrefs();
    void ShowAd();
    // The shown bike's price (0 when none).
    int shownPrice() const;
    bool shownOwned() const;

    void declareOperations(Operations& ops) override;
    void start() override;
    void update() override;

private:
    void takeShownCar();
    float turntableAngle_ = 200;
};

}  // namespace mc
