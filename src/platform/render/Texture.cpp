// Texture: pixel access and bilinear sampling of the RGBA8 pixel store.
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace mc {

namespace {

// Nearest byte of a 0..1 channel (NaN and negatives give 0). Texture painting calls this for
// every channel of every pixel, so it avoids the library rounding call.
uint8_t toByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

int wrapIndex(int i, int n, bool repeat) {
    if (repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

}  // namespace

void Texture::resize(int w, int h) {
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
    ++revision_;
}

void Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    ++revision_;
}

void Texture::fill(Color c) {
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4)
        for (int k = 0; k < 4; ++k) pixels_[i + k] = px[k];
    ++revision_;
}

Color Texture::getPixel(int x, int y) const {
    if (width_ <= 0 || height_ <= 0) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Texture::sample(float u, float v) const {
    if (width_ <= 0 || height_ <= 0 || !std::isfinite(u) || !std::isfinite(v))
        return Color::clear();
    // Texel centres sit at (i + 0.5) / size.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    int xa = wrapIndex(x0, width_, repeat), xb = wrapIndex(x0 + 1, width_, repeat);
    int ya = wrapIndex(y0, height_, repeat), yb = wrapIndex(y0 + 1, height_, repeat);
    Color top = Color::lerp(getPixel(xa, ya), getPixel(xb, ya), tx);
    Color bottom = Color::lerp(getPixel(xa, yb), getPixel(xb, yb), tx);
    return Color::lerp(top, bottom, ty);
}

}  // namespace mc
