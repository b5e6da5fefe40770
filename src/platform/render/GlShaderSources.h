// GLSL sources of the render backend. They use only what OpenGL ES 3.0 also offers (explicit
// in/out, texture(), sampler2DShadow, no geometry shaders), so the same code ports to phones.
#pragma once

namespace mc::shaders {

extern const char* const kSceneVertex;  // lit and unlit meshes (defines pick the look)
extern const char* const kSceneFragment;
extern const char* const kDepthVertex;  // shadow map
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;  // full-screen triangle (also post effects)
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;  // particles, flares, skid marks: coloured textured
extern const char* const kEffectFragment;
extern const char* const kProjectorFragment;  // uses kSceneVertex
extern const char* const kBlurFragment;
extern const char* const kAoFragment;
extern const char* const kCopyFragment;
extern const char* const k2DVertex;
extern const char* const k2DFragment;

}  // namespace mc::shaders
