// PngImage: loads a PNG for tests that inspect screenshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mc::test {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
    bool load(const std::string& path);
    uint32_t rgb(int x, int y) const;
    int luma(int x, int y) const;
};

}  // namespace mc::test
