// RenderTestLabel: panel and text drawn each frame.
#include "platform/render/RenderTestLabel.h"

#include <algorithm>
#include "platform/render/Draw2D.h"

namespace mc {

// Sizes a panel to its one or two lines of text and queues panel, texts and an optional picture
// through Draw2D on each update. update() takes its rectangle from panelRect(), so the padding
// factor must stay the same in both: at sizePx 40 it is 16 pixels per side.
Rect RenderTestLabel::panelRect() const {
    Vec2 a = Draw2D::measureText(text, sizePx);
    Vec2 b = subtitle.empty() ? Vec2{} : Draw2D::measureText(subtitle, sizePx * 0.5f);
    const float pad = sizePx * 0.4f;
    return {position.x, position.y, std::max(a.x, b.x) + 2 * pad, a.y + b.y + 2 * pad};
}

void RenderTestLabel::update() {
    if (picture) {
        const Rect& p = pictureRect;
        // Queued before the picture, so it shows only as a 3 pixel border around it.
        Draw2D::quad({p.x - 3, p.y - 3, p.w + 6, p.h + 6}, panelColor);
        Draw2D::quad(p, Color::white(), picture);
    }
    const Rect r = panelRect();
    const float pad = sizePx * 0.4f;
    Draw2D::quad(r, panelColor);
    Draw2D::text(text, {r.x + pad, r.y + pad}, sizePx, textColor);
    if (!subtitle.empty())
        Draw2D::text(subtitle, {r.x + pad, r.y + pad + Draw2D::measureText(text, sizePx).y},
                     sizePx * 0.5f,
                     Color(textColor.r, textColor.g, textColor.b, textColor.a * 0.8f));
}

}  // namespace mc
