// Material: a shader name plus named properties ("_Color", "_MainTex", "_Glossiness",
// "_Metallic", "_Intensity", "_Alpha" ...). Materials loaded by path are shared: a change shows
// on everything drawn with them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include "platform/core/Asset.h"
#include "platform/core/Color.h"

namespace mc {

class Texture;

class Material final : public Asset {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string s) {
        shader_ = std::move(s);
        ++revision_;
    }

    // "_Color" is the main colour.
    Color color() const { return getColor("_Color"); }
    // The main colour as a tint: white when the material has none.
    Color tint() const {
        auto it = colors_.find("_Color");
        return it == colors_.end() ? Color::white() : it->second;
    }
    void setColor(Color c) { setColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }

    void setFloat(const std::string& name, float v) {
        floats_[name] = v;
        ++revision_;
    }
    float getFloat(const std::string& name) const;  // 0 when unset
    bool hasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    void setColor(const std::string& name, Color c) {
        colors_[name] = c;
        ++revision_;
    }
    Color getColor(const std::string& name) const;  // (0,0,0,0) when unset
    bool hasColor(const std::string& name) const { return colors_.count(name) != 0; }
    void setTexture(const std::string& name, std::shared_ptr<Texture> t) {
        textures_[name] = std::move(t);
        ++revision_;
    }
    std::shared_ptr<Texture> getTexture(const std::string& name) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }
    unsigned revision() const { return revision_; }
    int renderQueue = 2000;  // >= 3000 draws as transparent

private:
    std::string shader_ = "Standard";
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    unsigned revision_ = 1;
};

}  // namespace mc
