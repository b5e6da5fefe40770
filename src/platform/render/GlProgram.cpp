// GlProgram: shader compilation, linking and uniform upload.
#include "platform/render/GlProgram.h"

#include <string>
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Mat4.h"
#include "platform/render/GlHeaders.h"

namespace mc {

namespace {

// Indexed by the numeric value of Uniform, so the order here must follow the enum exactly.
const char* const kUniformNames[] = {
    "uModel",       "uViewProj",      "uNormalMat",   "uShadowMat",   "uMainTexST", "uColor",
    "uMainTex",     "uNightTex",      "uNightBlend",  "uGloss",       "uMetal",     "uIntensity",
    "uAlpha",       "uTint",          "uAmbient",     "uSunDir",      "uSunColor",  "uEye",
    "uLightCount",  "uLightPosRange", "uLightColor",  "uLightDirCos", "uShadowMap", "uShadowTexel",
    "uReceiveShadow", "uFog",         "uFogColor",    "uSkyTop",      "uSkyHorizon", "uSkyGround",
    "uExposure",    "uInvViewProj",   "uProjMat",     "uProjDir",     "uProjMultiply", "uTex0",
    "uTex1",        "uTexelStep",     "uAoParams",    "uScreen",
};
// Catches a missing or extra name, but not two swapped ones, which would send values to the wrong
// uniform.
static_assert(sizeof(kUniformNames) / sizeof(kUniformNames[0]) ==
              static_cast<size_t>(Uniform::Count));

// Returns 0 after logging the driver's message, and the failed shader object is already deleted by
// then. On success the caller owns the shader.
unsigned compile(const char* name, GLenum stage, const std::string& src) {
    unsigned s = glCreateShader(stage);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::info(std::string("Render: shader ") + name +
                  (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " failed: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* name, const std::string& defines, const char* vs,
                      const char* fs) {
    // GLSL wants the version directive before any other code, so the defines can only follow it.
    const std::string head = "#version 330 core\n" + defines + "\n";
    unsigned v = compile(name, GL_VERTEX_SHADER, head + vs);
    unsigned f = compile(name, GL_FRAGMENT_SHADER, head + fs);
    // Both stages are compiled before this check, so one run logs the errors of both. Whichever
    // stage did succeed has to be deleted here.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    // Fixing them by name lets one vertex layout serve each program built here.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aNormal");
    glBindAttribLocation(program_, 2, "aUv");
    glBindAttribLocation(program_, 3, "aColor");
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::info(std::string("Render: program ") + name + " failed to link: " + log);
        glDeleteProgram(program_);
        // A zero name keeps the destructor from deleting the program a second time.
        program_ = 0;
        return false;
    }
    // A uniform the linked program does not use gets location -1. The setters skip those, so
    // callers can set a shared group of values on programs that use only some of them.
    for (int i = 0; i < static_cast<int>(Uniform::Count); ++i)
        locs_[i] = glGetUniformLocation(program_, kUniformNames[i]);
    return true;
}

void GlProgram::use() const { glUseProgram(program_); }
// This and the other setters write to the program currently in use, so use() must have been called
// on this one first.
void GlProgram::set(Uniform u, float v) const {
    if (loc(u) >= 0) glUniform1f(loc(u), v);
}
// Sampler uniforms must go through this overload, as GL rejects a float for them. A literal 0
// picks it, 0.0f does not.
void GlProgram::set(Uniform u, int v) const {
    if (loc(u) >= 0) glUniform1i(loc(u), v);
}
void GlProgram::set(Uniform u, float x, float y) const {
    if (loc(u) >= 0) glUniform2f(loc(u), x, y);
}
void GlProgram::set(Uniform u, float x, float y, float z, float w) const {
    if (loc(u) >= 0) glUniform4f(loc(u), x, y, z, w);
}
// Sends three floats where the Color overload sends four. The overload has to match the type
// declared in the shader, which is why callers repack a colour as Vec3 for a three-component
// uniform.
void GlProgram::set(Uniform u, const Vec3& v) const {
    if (loc(u) >= 0) glUniform3f(loc(u), v.x, v.y, v.z);
}
void GlProgram::set(Uniform u, const Color& c) const {
    if (loc(u) >= 0) glUniform4f(loc(u), c.r, c.g, c.b, c.a);
}
void GlProgram::set(Uniform u, const Mat4& m) const {
    // GL_FALSE means no transposing, so the matrix is handed over as column-major.
    if (loc(u) >= 0) glUniformMatrix4fv(loc(u), 1, GL_FALSE, m.m);
}
void GlProgram::setMat3(Uniform u, const float* m9) const {
    if (loc(u) >= 0) glUniformMatrix3fv(loc(u), 1, GL_FALSE, m9);
}
// v holds count groups of four floats. A count of zero leaves the old array values in place, so
// the shader must go by the light count.
void GlProgram::setArray4(Uniform u, const float* v, int count) const {
    if (loc(u) >= 0 && count > 0) glUniform4fv(loc(u), count, v);
}

}  // namespace mc
