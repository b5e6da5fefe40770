// Asset: anything loaded by resource path (templates, materials, textures, meshes, clips, data).
#pragma once
#include <string>

namespace mc {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }
    // Name of the asset: the last segment of its path.
    std::string name() const;
    void setPath(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

}  // namespace mc
