// CityPlacement: plain data on a placed world object (pickup, trigger volume, marker) that the
// free-roam game code reads to attach its behaviour: kind, id and named string values such as
// "voidEnterName", "itemType", "diamondID" or "objectToInstantiate" (content/city/WorldLayout.md).
#pragma once
#include <map>
#include <string>
#include "platform/core/Component.h"

namespace mc {

class CityPlacement final : public Component {
    MC_COMPONENT(CityPlacement)
public:
    std::string kind;
    std::string id;
    std::map<std::string, std::string> values;
    std::string value(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

}  // namespace mc
