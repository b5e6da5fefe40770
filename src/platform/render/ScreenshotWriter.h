// ScreenshotWriter: saves RGBA pixels as a PNG file (parent folders are created).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mc {

class ScreenshotWriter {
public:
    // rows: bottomUp = true for OpenGL read-backs (row 0 is the bottom of the picture).
    static bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba,
                         bool bottomUp);
    // dataFolder()/screenshots/motocity-<date>-<time>.png, unique within the second.
    static std::string defaultPath();
};

}  // namespace mc
