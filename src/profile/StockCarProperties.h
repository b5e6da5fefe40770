// StockCarProperties: the stock data of one car model (StockCarData), set on its template
// "CarPrefabs/<id>_Car". The profile's configuration defaults, prices and the performance model
// read it.
#pragma once
#include <string>
#include "platform/core/Component.h"
#include "profile/StockCarData.h"

namespace mc {

class Node;

class StockCarProperties final : public Component, public StockCarData {
    MC_COMPONENT(StockCarProperties)
public:
    std::string carID;  // three-character car identifier ("010")
    // The stock fields of StockCarData (requiredLevel, price, stockColor ... headLensStrenght).
    float stockFrontPositionX = 0;
    float stockRearPositionX = 0;
    Handle<Node> tiresFirst[4];  // filled by the garage with the placed tyres
    Handle<Node> rimsFirst[4];   // and rims

    MC_HANDLES(tiresFirst, rimsFirst)
};

}  // namespace mc
