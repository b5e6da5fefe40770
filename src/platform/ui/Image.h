// Image: a sprite (texture by resource path, or a solid colour) drawn in the widget's rectangle:
// simple, 9-sliced by texture-pixel borders, or filled (horizontal, vertical or radial by a fill
// amount; radial fills can be rings). Also the picture used for alpha-shaped hit areas.
#pragma once
#include <memory>
#include <string>
#include "platform/ui/Widget.h"

namespace mc {

class Material;
class Texture;

class Image : public Widget {
    MC_COMPONENT(Image)
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };
    // Fill origin: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.

    Image();
    std::shared_ptr<Texture> texture;  // null: solid colour
    std::string sprite;                // resource path, loaded on first draw when texture is null
    // Drawn through a material instead: its "_MainTex" is the picture (a camera's render target)
    // and its "_Color" tints it, so whoever edits the material changes what is shown.
    std::shared_ptr<Material> material;
    Rect uvRect{0, 0, 1, 1};           // the sprite's area inside its texture
    Type type = Type::Simple;
    Vec4 border{};          // 9-slice: left, bottom, right, top in texture pixels
    float borderScale = 1;  // canvas units per border pixel
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float ringInner = 0;  // radial: inner radius as a fraction (0 = a pie)
    bool preserveAspect = false;

    // Sets the sprite by resource path (loads it now; a missing one leaves a solid colour).
    void setSprite(const std::string& path);
    void setTexture(std::shared_ptr<Texture> t, Rect uv = {0, 0, 1, 1});
    // The texture after resolving `sprite`.
    const std::shared_ptr<Texture>& resolvedTexture() const;
    // Natural size: the sprite's pixel size (its uv area of the texture).
    Vec2 preferredSize() const override;
    void setNativeSize() { sizeDelta = preferredSize(); }
    void draw(const UiFrame& f, float groupAlpha) const override;

protected:
    const Texture* hitTexture() const override { return resolvedTexture().get(); }
    Rect hitUv() const override { return uvRect; }

private:
    mutable std::shared_ptr<Texture> materialTexture_;
    mutable bool spriteTried_ = false;
    mutable std::string triedSprite_;
};

}  // namespace mc
