// ScreenshotWriter: PNG encoding through stb_image_write (kept private to this file).
#include "platform/render/ScreenshotWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <ctime>
#include <filesystem>
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace mc {

// Returns false for an empty size, a short buffer or a failed write.
bool ScreenshotWriter::writePng(const std::string& path, int w, int h,
                                const std::vector<uint8_t>& rgba, bool bottomUp) {
    // The cast to size_t comes first so the product is not computed in int. At 4 bytes per pixel,
    // 1920 x 1080 needs 8294400 bytes; a longer buffer is accepted and its tail ignored.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    std::error_code ec;
    std::filesystem::path p(path);
    // With the error code overload a folder that cannot be made does not throw; the write below
    // then fails and reports it.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    const int stride = w * 4;
    const uint8_t* data = rgba.data();
    std::vector<uint8_t> flipped;
    if (bottomUp) {
        flipped.resize(rgba.size());
        // PNG stores the top row first, so output row y takes source row h - 1 - y: with h = 3,
        // row 0 comes from row 2.
        for (int y = 0; y < h; ++y)
            std::copy(rgba.begin() + static_cast<ptrdiff_t>(h - 1 - y) * stride,
                      rgba.begin() + static_cast<ptrdiff_t>(h - y) * stride,
                      flipped.begin() + static_cast<ptrdiff_t>(y) * stride);
        data = flipped.data();
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, data, stride)) {
        Log::info("Screenshot: could not write " + path);
        return false;
    }
    Log::info("Screenshot: saved " + path);
    return true;
}

std::string ScreenshotWriter::defaultPath() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    const std::string dir = Application::dataFolder() + "/screenshots/";
    std::string path = dir + "motocity-" + stamp + ".png";
    // The first name has no suffix, the next in the same second ends in -2, then -3. A name counts
    // as taken only once its file exists.
    for (int i = 2; std::filesystem::exists(path); ++i)
        path = dir + "motocity-" + stamp + "-" + std::to_string(i) + ".png";
    return path;
}

}  // namespace mc
