// A round soft spot texture for glows, blob shadows and particles: alpha falls from the centre
// to the rim (power shapes the falloff); lumps > 0 breaks the rim into billows (smoke).
#pragma once
#include <memory>
#include "platform/core/Color.h"

namespace mc {

class Texture;

std::shared_ptr<Texture> softSpotTexture(int size, Color c, float power, float lumps = 0.0f);

}  // namespace mc
