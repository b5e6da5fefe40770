// ImageMesh: builds the screen triangles of an image (simple, sliced, filled) into a reused
// vertex buffer. Private to the UI module.
#pragma once
#include <vector>
#include "platform/render/Draw2D.h"
#include "platform/ui/UiFrame.h"

namespace mc {

class Image;

class ImageMesh {
public:
    // Appends the triangles of img in frame f with colour c (premultiplied by the group alpha).
    static void build(const Image& img, const UiFrame& f, Color c, std::vector<Vertex2D>& out);

private:
    static void sliced(const Image& img, const UiFrame& f, Color c, std::vector<Vertex2D>& out);
    static void filledLinear(const Image& img, const UiFrame& f, Color c,
                             std::vector<Vertex2D>& out);
    static void filledRadial(const Image& img, const UiFrame& f, Color c,
                             std::vector<Vertex2D>& out);
};

}  // namespace mc
