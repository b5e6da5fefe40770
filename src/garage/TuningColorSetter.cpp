// TuningColorSetter: HSB editing and the painting types.
#include "garage/TuningColorSetter.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "profile/TheManager.h"

namespace mc {

// Converts colours between RGB and HSB and paints the edited colour onto materials. Edits flow
// from the picker setters into the HSB state, then through ApplyColor to the materials chosen by
// painting type, and end in a broadcast. Loading runs the other way: colorToSet must be filled
// before SetThumpPositions, which turns it into HSB and broadcasts it without painting.
Vec4 TuningColorSetter::toHSB(Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    float h = 0;
    if (d > 1e-6f) {
        // Adding 6 before fmod keeps hues just below red positive: (1, 0, 0.5) gives -0.5 + 6 =
        // 5.5, which the division by 6 turns into about 0.917.
        if (mx == c.r)
            h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
        else if (mx == c.g)
            h = (c.b - c.r) / d + 2;
        else
            h = (c.r - c.g) / d + 4;
        h /= 6;
    }
    const float s = mx > 1e-6f ? d / mx : 0;
    return {h, s, mx, c.a};
}

Color TuningColorSetter::fromHSB(Vec4 hsb) {
    // Hue wraps while saturation and brightness clamp, so a hue of 1.0 lands on 0 and gives the
    // same red.
    const float h = (hsb.x - std::floor(hsb.x)) * 6, s = std::clamp(hsb.y, 0.0f, 1.0f),
                v = std::clamp(hsb.z, 0.0f, 1.0f);
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, hsb.w};
        case 1:
            return {q, v, p, hsb.w};
        case 2:
            return {p, v, t, hsb.w};
        case 3:
            return {p, q, v, hsb.w};
        case 4:
            return {t, p, v, hsb.w};
        default:
            return {v, p, q, hsb.w};
    }
}

void TuningColorSetter::broadcast(const char* message) {
    // Starts at the parent when there is one, otherwise at this node. The payload is HSB plus
    // alpha, not RGB.
    Node* parent = node()->parent() ? node()->parent() : node();
    parent->broadcastMessage(message, {color.x, color.y, color.z, color.w});
}

void TuningColorSetter::SetThumpPositions() {
    color = toHSB(colorToSet);
    broadcast("SetColor");
}

void TuningColorSetter::ApplyColor() {
    auto paint = [&](Material* m, Color c) {
        if (!m) return;
        m->setColor(c);
        m->setFloat("_Glossiness", TheManager::softnessMultiplier * softness);
        m->setFloat("_Metallic", metallic);
    };
    Color c = rgb();
    if (paintingType == "fullBody") {
        paint(TheManager::carMainMaterial.get(), c);
    } else if (paintingType == "singlePart") {
        paint(materialToSet.get(), c);
    } else if (paintingType == "windows") {
        // Alpha comes from transparency here, so the colour is computed again below; the c from
        // above still carries the previous alpha.
        color.w = transparency;
        c = rgb();
        if (TheManager::windowMat) TheManager::windowMat->setColor(c);
        if (TheManager::sideBackWindowMat) TheManager::sideBackWindowMat->setColor(c);
    } else if (paintingType == "vinyl") {
        color.w = transparency;
        if (TheManager::carMainMaterial) TheManager::carMainMaterial->setColor(rgb());
    } else if (paintingType == "metallicFull") {
        // Swatches are painted straight from colorToSet, so hue and brightness edits held in color
        // do not alter them.
        paint(TheManager::carMainMaterial.get(), colorToSet);
    } else if (paintingType == "metallicSingle") {
        paint(materialToSet.get(), colorToSet);
    } else if (paintingType == "carLed") {
        if (materialToSet) materialToSet->setColor(c);
    }
    broadcast("OnColorChange");
}

void TuningColorSetter::SetHue(float hue) {
    color.x = std::clamp(hue, 0.0f, 1.0f);
    ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(float sb_x, float sb_y) {
    color.y = std::clamp(sb_x, 0.0f, 1.0f);
    color.z = std::clamp(sb_y, 0.0f, 1.0f);
    ApplyColor();
}

void TuningColorSetter::declareOperations(Operations& ops) {
    ops.add("SetHue", &TuningColorSetter::SetHue);
    ops.add("SetSaturationBrightness", &TuningColorSetter::SetSaturationBrightness);
    ops.add("ApplyColor", &TuningColorSetter::ApplyColor);
    ops.add("SetThumpPositions", &TuningColorSetter::SetThumpPositions);
}

}  // namespace mc
