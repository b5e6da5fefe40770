// Image: sprite resolution, natural size and drawing through ImageMesh.
#include "platform/ui/Image.h"
#include <algorithm>
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Texture.h"
#include "platform/ui/ImageMesh.h"

namespace mc {

// Finds an image's texture, reports its natural size and hands its tinted geometry to Draw2D.
// Measuring and drawing both go through resolvedTexture, which prefers the material's texture,
// then the one already held, then a load by sprite path. The path tried is remembered, so a failed
// load is not repeated on every draw.
Image::Image() { raycastTarget = true; }

void Image::setSprite(const std::string& path) {
    sprite = path;
    texture.reset();
    // Lets the same path be tried again after an earlier failure.
    spriteTried_ = false;
    resolvedTexture();
}

void Image::setTexture(std::shared_ptr<Texture> t, Rect uv) {
    texture = std::move(t);
    uvRect = uv;
    // With the path left in place, a null t would make resolvedTexture load the old sprite.
    sprite.clear();
}

const std::shared_ptr<Texture>& Image::resolvedTexture() const {
    if (material) {
        // Kept in a member because the function returns a reference; a material without a main
        // texture falls through to the image's own.
        materialTexture_ = material->mainTexture();
        if (materialTexture_) return materialTexture_;
    }
    if (!texture && !sprite.empty() && (!spriteTried_ || triedSprite_ != sprite)) {
        spriteTried_ = true;
        triedSprite_ = sprite;
        // Filled in on the shared copy: every draw after the first uses the loaded texture.
        const_cast<Image*>(this)->texture = Resources::load<Texture>(sprite);
    }
    return texture;
}

Vec2 Image::preferredSize() const {
    const auto& t = resolvedTexture();
    // With no picture the current size is the answer, so setNativeSize changes nothing.
    if (!t) return sizeDelta;
    return {t->width() * uvRect.w, t->height() * uvRect.h};
}

void Image::draw(const UiFrame& f, float groupAlpha) const {
    Color c = color;
    if (material) {
        const Color m = material->tint();
        c = Color(c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a);
    }
    c.a *= groupAlpha;
    if (c.a <= 0 || f.rectSize.x <= 0 || f.rectSize.y <= 0) return;
    if (type == Type::Filled && fillAmount <= 0) return;
    // Reused between draws to save allocations, hence the clear before each use.
    static thread_local std::vector<Vertex2D> verts;
    verts.clear();
    UiFrame g = f;
    const auto& tex = resolvedTexture();
    if (preserveAspect && tex && tex->height() > 0 && uvRect.h > 0) {
        // Largest rectangle of the sprite's aspect inside the widget, centred.
        float aspect = (tex->width() * uvRect.w) / (tex->height() * uvRect.h);
        Vec2 s = f.rectSize;
        // A square sprite in a 200x100 widget has aspect 1 against 2, so the width shrinks to 100
        // and the picture moves in by 50.
        if (s.x / s.y > aspect)
            s.x = s.y * aspect;
        else
            s.y = s.x / aspect;
        g.rectMin = {f.rectMin.x + (f.rectSize.x - s.x) * 0.5f,
                     f.rectMin.y + (f.rectSize.y - s.y) * 0.5f};
        g.rectSize = s;
    }
    ImageMesh::build(*this, g, c, verts);
    if (!verts.empty()) Draw2D::triangles(verts.data(), verts.size(), tex);
}

}  // namespace mc
