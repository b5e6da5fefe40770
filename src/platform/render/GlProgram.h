// GlProgram: one linked shader program with its uniform locations resolved once at link time,
// addressed by the Uniform enum so draws never look names up. Backend-private.
#pragma once
#include <cstdint>
#include <string>

namespace mc {

struct Mat4;
struct Color;
struct Vec3;

enum class Uniform : uint8_t {
    Model,
    ViewProj,
    NormalMat,
    ShadowMat,
    MainTexST,
    Color,
    MainTex,
    NightTex,
    NightBlend,
    Glossiness,
    Metallic,
    Intensity,
    Alpha,
    Tint,
    Ambient,
    SunDir,
    SunColor,
    Eye,
    LightCount,
    LightPosRange,
    LightColor,
    LightDirCos,
    ShadowMap,
    ShadowTexel,
    ReceiveShadow,
    Fog,
    FogColor,
    SkyTop,
    SkyHorizon,
    SkyGround,
    Exposure,
    InvViewProj,
    ProjMat,
    ProjDir,
    ProjMultiply,
    Texture0,
    Texture1,
    TexelStep,
    AoParams,
    Screen,
    Count
};

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles "#version 330 core" + defines + source for each stage; false (logged) on error.
    bool build(const char* name, const std::string& defines, const char* vertexSrc,
               const char* fragmentSrc);
    void use() const;
    unsigned id() const { return program_; }
    int loc(Uniform u) const { return locs_[static_cast<int>(u)]; }
    bool has(Uniform u) const { return loc(u) >= 0; }

    void set(Uniform u, float v) const;
    void set(Uniform u, int v) const;
    void set(Uniform u, float x, float y) const;
    void set(Uniform u, float x, float y, float z, float w) const;
    void set(Uniform u, const Vec3& v) const;
    void set(Uniform u, const Color& c) const;
    void set(Uniform u, const Mat4& m) const;
    void setMat3(Uniform u, const float* m9) const;
    void setArray4(Uniform u, const float* v, int count) const;

    // Stamp of the last camera pass whose shared uniforms were set on this program, and the
    // set of that pass's lights (bit i: the pass's light i) its light uniforms hold.
    uint64_t passStamp = 0;
    uint64_t lightStamp = 0;
    uint32_t lightMask = 0;

private:
    unsigned program_ = 0;
    int locs_[static_cast<int>(Uniform::Count)] = {};
};

}  // namespace mc
