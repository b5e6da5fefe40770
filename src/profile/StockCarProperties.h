// StockCarProperties: the stock data of one car model, set on its template "CarPrefabs/<id>_Car".
// The profile's configuration defaults, prices and the performance model read it.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Node;

class StockCarProperties final : public Component {
    MC_COMPONENT(StockCarProperties)
public:
    std::string carID;      // three-character car identifier ("010")
    int requiredLevel = 0;  // player level needed; also the car level for prices
    int price = 0;
    bool diamondPrice = false;  // price is in diamonds, else in cash
    Color stockColor;
    float stockBodySoftness = 0;
    Color stockRimColor;
    std::string stockTireSizeID;
    std::string stockTireType;
    std::string stockRimID;
    bool crossBike = false;
    float stockTorque = 0;
    float stockTopSpeed = 0;
    float stockHandling = 0;
    float stockTireTime = 0;
    float stockDurability = 0;
    std::string stockTransmissionType;
    float stockGearDelay = 0;
    float stockAccelerationMenu = 0;
    float stockTopSpeedMenu = 0;
    float stockHandlingMenu = 0;
    int electricLevel = 0;
    float stockRimMetallic = 0;
    float stockRimSoftness = 0;
    Color stockWindowColor;
    std::string stockBuildType;
    float stockCamber = 0;
    float stockSuspensionHeight = 0;
    float stockCarAttraction = 0;
    float stockLevelPointMultiplier = 0;
    Color stockFrontLightColor;
    Color stockRearLightColor;
    float stockCarViewDistance = 0;
    Color stockCaliperColor;
    float stockOffroadAbility = 0;
    float aerodynamicMultiplier = 0;
    std::string carType;
    std::string fuelType;
    float weight = 0;
    float stockFrontPositionX = 0;
    float stockRearPositionX = 0;
    Handle<Node> tiresFirst[4];  // filled by the garage with the placed tyres
    Handle<Node> rimsFirst[4];   // and rims
    float headLensStrenght = 0;

    MC_HANDLES(tiresFirst, rimsFirst)
};

}  // namespace mc
