// WorldLabel: a line of text standing at a point of the 3D world, always facing the viewer. Every
// frame it projects its position through the main camera and draws the text over the 3D view
// (under the interface) on a soft backing plate, sized by distance like a sign of `worldHeight`
// metres, within a readable pixel range, fading out towards `maxDistance`. Nothing is drawn
// behind the camera, beyond the distance or while the main camera renders into a texture.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Camera;

class WorldLabel final : public Component {
    MC_COMPONENT(WorldLabel)
public:
    std::string text;
    Color color = Color::white();
    Color backColor = Color(0.03f, 0.05f, 0.09f, 0.62f);  // alpha 0: no plate
    float worldHeight = 0.7f;   // metres the text is tall at any distance
    float minPixels = 13;       // never smaller than this on screen
    float maxPixels = 56;       // nor larger
    float maxDistance = 220;    // metres; fades out over the last fifth
    Vec3 offset{};              // world offset from the node's position

    void setText(std::string t) { text = std::move(t); }
    // Where the label would be drawn now: centre in screen pixels and text size; false when it
    // is not drawn (behind the camera, too far, no camera).
    bool screenPlacement(Vec2& centre, float& sizePx, float& alpha) const;
    bool readText(std::string& t) const override {
        t = text;
        return true;
    }
    void lateUpdate() override;
};

}  // namespace mc
