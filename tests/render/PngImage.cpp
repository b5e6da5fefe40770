// PngImage: stb_image decoding (private to this file).
#include "render/PngImage.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#include <algorithm>

namespace mc::test {

// Decodes a PNG into packed four-byte pixels and reads single pixels back. The readers need a
// successful load() first, since they clamp coordinates to the image's size; luma() builds on
// rgb().
bool PngImage::load(const std::string& path) {
    int n = 0;
    // The final 4 forces RGBA output whatever the file holds; n only receives the file's own
    // channel count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &n, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

uint32_t PngImage::rgb(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

int PngImage::luma(int x, int y) const {
    uint32_t c = rgb(x, y);
    // The cast drops the fraction: pure red gives 76.245, so 76.
    return static_cast<int>(((c >> 16) & 255) * 0.299 + ((c >> 8) & 255) * 0.587 +
                            (c & 255) * 0.114);
}

}  // namespace mc::test
