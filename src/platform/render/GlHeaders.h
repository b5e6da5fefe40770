// OpenGL 3.3 core declarations for the render backend's own .cpp files (never game code).
#pragma once
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
