// GearSprites: the race display's gear images, one per gear index: "Race/Gears/0" shows 1st
// gear ... "Race/Gears/5" shows 6th, drawn as seven-segment digits.
#pragma once
#include <memory>
#include <string>

namespace mc {

class Texture;

class GearSprites {
public:
    static constexpr int kCount = 6;
    static std::string path(int gearIndex);
    static std::shared_ptr<Texture> make(int gearIndex);
};

}  // namespace mc
