// StockCarData: the stock data of one bike model, declared once. Each line of the field list
// gives a field's type, name, default and allowed range (texts: the longest length; flags and
// colours: unused): BikeSpec reads the fields from assets/bikes/<id>.json with these ranges, and
// StockCarProperties carries the same fields on the bike's template for the garage, the prices
// and the performance model.
#pragma once
#include <string>
#include "platform/core/Color.h"

namespace mc {

// X(type, name, default, low, high)
#define MC_STOCK_CAR_FIELDS(X)                             \
    X(int, requiredLevel, 1, 0, 100)                       \
    X(int, price, 0, 0, 100000000)                         \
    X(bool, diamondPrice, false, 0, 0)                     \
    X(Color, stockColor, Color(), 0, 0)                    \
    X(float, stockBodySoftness, 0.97f, 0.0f, 1.0f)         \
    X(Color, stockRimColor, Color(), 0, 0)                 \
    X(std::string, stockTireSizeID, "040", 0, 8)           \
    X(std::string, stockTireType, "Standard", 0, 32)       \
    X(std::string, stockRimID, "010", 0, 8)                \
    X(bool, crossBike, false, 0, 0)                        \
    X(float, stockTorque, 0.0f, 0.0f, 5000.0f)             \
    X(float, stockTopSpeed, 0.0f, 0.0f, 500.0f)            \
    X(float, stockHandling, 0.0f, 0.0f, 5.0f)              \
    X(float, stockTireTime, 0.0f, 0.0f, 10.0f)             \
    X(float, stockDurability, 0.0f, 0.0f, 1.0f)            \
    X(std::string, stockTransmissionType, "", 0, 32)       \
    X(float, stockGearDelay, 0.0f, 0.0f, 5.0f)             \
    X(float, stockAccelerationMenu, 0.0f, 0.0f, 1.0f)      \
    X(float, stockTopSpeedMenu, 0.0f, 0.0f, 1.0f)          \
    X(float, stockHandlingMenu, 0.0f, 0.0f, 1.0f)          \
    X(int, electricLevel, 0, 0, 10)                        \
    X(float, stockRimMetallic, 0.0f, 0.0f, 1.0f)           \
    X(float, stockRimSoftness, 0.0f, 0.0f, 1.0f)           \
    X(Color, stockWindowColor, Color(), 0, 0)              \
    X(std::string, stockBuildType, "", 0, 32)              \
    X(float, stockCamber, 0.0f, -45.0f, 45.0f)             \
    X(float, stockSuspensionHeight, 0.0f, 0.0f, 2.0f)      \
    X(float, stockCarAttraction, 0.0f, 0.0f, 100.0f)       \
    X(float, stockLevelPointMultiplier, 1.0f, 0.0f, 10.0f) \
    X(Color, stockFrontLightColor, Color(), 0, 0)          \
    X(Color, stockRearLightColor, Color(), 0, 0)           \
    X(float, stockCarViewDistance, 0.0f, 0.0f, 50.0f)      \
    X(Color, stockCaliperColor, Color(), 0, 0)             \
    X(float, stockOffroadAbility, 1.0f, 0.0f, 10.0f)       \
    X(float, aerodynamicMultiplier, 1.0f, 0.0f, 10.0f)     \
    X(std::string, carType, "", 0, 32)                     \
    X(std::string, fuelType, "", 0, 32)                    \
    X(float, weight, 150.0f, 30.0f, 1000.0f)               \
    X(float, headLensStrenght, 1.0f, 0.0f, 10.0f)

struct StockCarData {
#define MC_STOCK_CAR_FIELD(type, name, def, lo, hi) type name = def;
    MC_STOCK_CAR_FIELDS(MC_STOCK_CAR_FIELD)
#undef MC_STOCK_CAR_FIELD
};

}  // namespace mc
