// GlOverlay: one vertex upload per frame; consecutive Draw2D commands that bind the same texture
// under the same scissor box go out as one draw (untextured ones use the glyph atlas's white
// block, so panels and their text merge); clip commands that leave the box as it is cost nothing.
#include "platform/render/GlOverlay.h"

#include <cmath>
#include "platform/render/Draw2D.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderStats.h"

namespace mc {

static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Draw2D vertices upload as they are");

void GlOverlay::draw(int w, int h) {
    const auto& cmds = Draw2D::commands();
    const auto& verts = Draw2D::vertices();
    RenderStats::current().draw2DCommands = static_cast<int>(cmds.size());
    if (cmds.empty() || w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GlProgram& p = gl_.overlay;
    p.use();
    p.set(Uniform::Screen, static_cast<float>(w), static_cast<float>(h));
    p.set(Uniform::Texture0, 0);
    glActiveTexture(GL_TEXTURE0);
    gl_.upload2D(reinterpret_cast<const float*>(verts.data()), verts.size());
    const unsigned atlas = gl_.textures.get(GlyphAtlas::instance().texture());
    // The scissor box in effect (w < 0: scissor off) and the draw being gathered.
    struct Box {
        int x = 0, y = 0, w = -1, h = 0;
        bool operator==(const Box&) const = default;
    } box;
    unsigned pendingTex = 0;
    uint32_t pendingFirst = 0, pendingCount = 0;
    auto flush = [&] {
        if (pendingCount == 0) return;
        glBindTexture(GL_TEXTURE_2D, pendingTex);
        gl_.draw2D(pendingFirst, pendingCount);
        pendingCount = 0;
    };
    for (const auto& c : cmds) {
        switch (c.kind) {
            case Draw2D::Command::PushClip:
            case Draw2D::Command::PopClip: {
                Box next;
                if (c.kind != Draw2D::Command::PopClip || c.clip.w > 0 || c.clip.h > 0) {
                    // Clip rectangles are top-left based; the scissor box is bottom-left based.
                    int x0 = static_cast<int>(std::floor(c.clip.x)),
                        y0 = static_cast<int>(std::floor(c.clip.y));
                    int x1 = static_cast<int>(std::ceil(c.clip.x + c.clip.w)),
                        y1 = static_cast<int>(std::ceil(c.clip.y + c.clip.h));
                    next = {x0, h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                }
                if (next == box) break;
                flush();
                if (next.w < 0) {
                    glDisable(GL_SCISSOR_TEST);
                } else {
                    if (box.w < 0) glEnable(GL_SCISSOR_TEST);
                    glScissor(next.x, next.y, next.w, next.h);
                }
                box = next;
                break;
            }
            case Draw2D::Command::Triangles: {
                unsigned t = c.glyphAtlas || !c.texture ? atlas : gl_.textures.get(c.texture);
                if (!t) t = gl_.textures.white();
                if (pendingCount > 0 && (t != pendingTex || c.first != pendingFirst + pendingCount))
                    flush();
                if (pendingCount == 0) pendingTex = t, pendingFirst = c.first;
                pendingCount += c.count;
                break;
            }
        }
    }
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace mc
