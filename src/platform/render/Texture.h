// Texture: RGBA8 pixels made by content generators (or render targets); uploaded on use.
// Pixel row 0 is v = 0 (the bottom of the image as drawn); uv (0,0) is its first texel corner.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/core/Asset.h"
#include "platform/core/Color.h"

namespace mc {

class Texture final : public Asset {
public:
    Texture() = default;
    Texture(int w, int h) : width_(w), height_(h), pixels_(static_cast<size_t>(w) * h * 4, 255) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int w, int h);
    void setPixel(int x, int y, Color c);
    Color getPixel(int x, int y) const;
    void fill(Color c);
    // Bilinear sample at uv in 0..1 (wraps).
    Color sample(float u, float v) const;
    std::vector<uint8_t>& pixels() {
        ++revision_;
        return pixels_;
    }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    unsigned revision() const { return revision_; }
    void touch() { ++revision_; }
    bool repeat = true;
    bool filter = true;
    bool mipmaps = true;
    // A render target (frozen pause frame, mirror) is drawn into by a camera instead.
    bool renderTarget = false;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    unsigned revision_ = 1;
};

}  // namespace mc
