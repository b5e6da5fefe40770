// RimThumbnail: a small picture of a rim model, drawn from its own mesh seen side-on (along the
// wheel axis) in the rim's colour, so that the rims editor's list tells the models apart.
#pragma once
#include <memory>
#include "platform/core/Color.h"

namespace mc {

class Node;
class Texture;

class RimThumbnail {
public:
    // Draws every mesh of the template into a square picture of `size` pixels; the background is
    // clear. Null when the template has no mesh.
    static std::shared_ptr<Texture> draw(const Node* rim, Color color, int size = 64);
};

}  // namespace mc
