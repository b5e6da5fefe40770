// UiLayoutBuilder: widget types, their fields and name references of layout JSON.
// Sections: value readers · node and common fields · widget types · references and entry point.
#include "platform/ui/UiLayoutBuilder.h"
#include <nlohmann/json.hpp>
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"

namespace mc {

using nlohmann::json;

// ---- value readers ---------------------------------------------------------------------------

namespace {

// Layout coordinates, sizes and offsets (pixels of the reference resolution).
constexpr float kPixels = 100000;
// Length limit for label text; the one below serves names, keywords, sprite paths and operation
// names.
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxName = 256;

// Two numbers, or one for both.
bool readVec2(const JsonValue& j, const char* key, Vec2& out, float lo = -kPixels,
              float hi = kPixels) {
    // Returns true only when a value was read, so callers can tell a given key from an absent one.
    // An absent key leaves out as it was, which is how defaults survive.
    const JsonValue v = j.field(key);
    if (!v.exists()) return false;
    // The single number goes through a temporary, so a failed read leaves out alone; "scale": 2
    // gives {2, 2}.
    float both = out.x;
    if (v.raw()->is_number()) {
        if (!v.read(both, lo, hi)) return false;
        out = {both, both};
        return true;
    }
    return v.read(out, lo, hi);
}

bool readFloats4(const JsonValue& j, const char* key, float out[4], float lo, float hi) {
    const JsonValue v = j.field(key);
    if (!v.exists()) return false;
    const std::vector<JsonValue> e = v.elements();
    // Elements are read into a copy and written back only when all four succeed, so a list with
    // one bad number never changes half of out.
    float tmp[4] = {out[0], out[1], out[2], out[3]};
    bool ok = e.size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = e[i].read(tmp[i], lo, hi);
    if (!ok) {
        // This message covers a wrong shape or length; a bad element has already failed in its own
        // read.
        if (e.size() != 4 || !v.isArray())
            v.problem("got " + v.describe() + ", allowed a list of 4 numbers; using the default");
        return false;
    }
    for (size_t i = 0; i < 4; ++i) out[i] = tmp[i];
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
bool parseColor(const json& v, Color& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // '#' plus six or eight digits.
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // Alpha starts at 1, so a colour without it is opaque.
        float ch[4] = {1, 1, 1, 1};
        // i steps over digit pairs while k counts channels. In "#3366CC" the first pair is "33", 3
        // * 16 + 3 = 51, and 51 / 255 = 0.2 for red. A bad digit returns before out is touched.
        for (size_t i = 1, k = 0; i + 1 < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = (hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            ch[i] = v[i].get<float>();
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    return false;
}

// True only when out was replaced. A malformed colour is reported and the caller's default stays.
bool readColor(const JsonValue& j, const char* key, Color& out) {
    const JsonValue v = j.field(key);
    if (!v.exists()) return false;
    if (parseColor(*v.raw(), out)) return true;
    v.problem("got " + v.describe() +
              ", allowed a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]; using the default");
    return false;
}

// Numbers become doubles, whole ones included. Null, arrays and objects turn into an empty Value.
Value toValue(const json& v) {
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number()) return Value(v.get<double>());
    if (v.is_string()) return Value(v.get<std::string>());
    return Value();
}

// Any other word means centre, the empty string too, so labelFields calls this only when the key
// held something.
TextAlign alignFrom(const std::string& s) {
    if (s == "left") return TextAlign::Left;
    if (s == "right") return TextAlign::Right;
    return TextAlign::Center;
}

VerticalAlign valignFrom(const std::string& s) {
    if (s == "top") return VerticalAlign::Top;
    if (s == "bottom") return VerticalAlign::Bottom;
    return VerticalAlign::Middle;
}

// A child made by a widget type for its parts ("Fill", "Thumb" ...), stretched or sized.
template <class W>
W* part(Node& parent, const char* name) {
    Node* n = Node::create(name, &parent);
    return n->addComponent<W>();
}

}  // namespace

void UiLayoutBuilder::warn(const std::string& what) const { reader_.report("", what); }

// ---- node and common fields ------------------------------------------------------------------

Node* UiLayoutBuilder::node(const JsonValue& j, Node* parent) {
    // A malformed child is reported and skipped; its siblings are still built, since the loop
    // below ignores the result. For the root, nullptr makes build() fail.
    if (!j.isObject()) {
        j.problem("got " + j.describe() + ", allowed a widget object; left out");
        return nullptr;
    }
    std::string type = "Widget";
    j.get("type", type, kMaxName);
    // Without a "name" the node is called after its type, so references can find it by that word.
    std::string name = type;
    j.get("name", name, kMaxName);
    // Only the root has no parent; it is created as a template and the rest of the tree hangs
    // below it.
    Node* n = parent ? Node::create(name, parent) : Node::createTemplate(name);
    // Kept because references are looked up from the root once the tree is complete.
    if (!root_) root_ = n;
    // typeFields may redirect this: a ScrollStrip with automatic content sends its children to the
    // content node instead of to itself.
    Node* childParent = n;
    // The type's components must exist before common() runs: common() reuses the FadeGroup that a
    // "FadeGroup" type has added, and extra components are attached to a finished widget.
    typeFields(type, j, *n, childParent);
    common(j, *n);
    for (const JsonValue& c : j.elements("children")) node(c, childParent);
    return n;
}

void UiLayoutBuilder::common(const JsonValue& j, Node& n) {
    bool active = true;
    j.get("active", active);
    if (!active) n.setActive(false);
    std::string tag;
    j.get("tag", tag, kMaxName);
    if (!tag.empty()) n.setTag(tag);
    // Accepts an object with separate settings or a bare number for alpha alone, so "fadeGroup":
    // 0.5 is enough for a half-faded group.
    if (const JsonValue fade = j.field("fadeGroup"); fade.exists()) {
        FadeGroup* g = n.getComponent<FadeGroup>();
        if (!g) g = n.addComponent<FadeGroup>();
        if (fade.isObject()) {
            fade.get("alpha", g->alpha, 0.0f, 1.0f);
            fade.get("interactable", g->interactable);
            fade.get("blocksRaycasts", g->blocksRaycasts);
        } else {
            fade.read(g->alpha, 0.0f, 1.0f);
        }
    }
    for (const JsonValue& c : j.elements("components")) {
        std::string name;
        const UiLayout::ComponentFactory* f =
            c.read(name, kMaxName) ? UiLayout::componentFactory(name) : nullptr;
        // If the entry could not be read as a name, name is still empty and the unknown-component
        // message is skipped.
        if (f)
            (*f)(n);
        else if (!name.empty())
            c.problem("unknown component \"" + name + "\"; left out");
    }
}

// The order of reads decides which key wins when several describe the same rectangle: anchors,
// stretch, size, pos, then offsets. Callers add the widget component and set type defaults first,
// so that the layout can override them.
void UiLayoutBuilder::widgetFields(const JsonValue& j, Node& n) {
    Widget* w = n.getComponent<Widget>();
    Transform& t = n.transform();
    Vec2 v;
    if (readVec2(j, "scale", v)) t.setLocalScale({v.x, v.y, 1});
    float rot = 0;
    j.get("rotation", rot, -3600.0f, 3600.0f);
    if (rot != 0) t.setLocalEulerAngles({0, 0, rot});
    if (!w) {
        if (readVec2(j, "pos", v)) t.setLocalPosition({v.x, v.y, 0});
        return;
    }
    // Sets both anchors to one point; anchorMin and anchorMax come after it and can move either
    // one.
    if (readVec2(j, "anchor", v)) w->setAnchors(v, v);
    readVec2(j, "anchorMin", w->anchorMin);
    readVec2(j, "anchorMax", w->anchorMax);
    readVec2(j, "pivot", w->pivot);
    bool stretch = false;
    j.get("stretch", stretch);
    // Applied after the anchor keys and before "size" and "pos", so those two still take effect on
    // a stretched widget.
    if (stretch) w->fillParent();
    readVec2(j, "size", w->sizeDelta);
    if (readVec2(j, "pos", v)) w->setAnchoredPosition(v);
    // Starts from the offsets that result from the keys above, so giving only offsetMin leaves the
    // opposite edges where they are.
    Vec2 omin = w->offsetMin(), omax = w->offsetMax();
    // Both reads run before the test. Joining them directly with || would skip offsetMax whenever
    // offsetMin was given.
    bool a = readVec2(j, "offsetMin", omin), b = readVec2(j, "offsetMax", omax);
    if (a || b) w->setOffsets(omin, omax);
    readColor(j, "color", w->color);
    j.get("raycast", w->raycastTarget);
    j.get("hitAlpha", w->hitAlphaThreshold, 0.0f, 1.0f);
    j.get("clip", w->clipChildren);
    j.get("navigationScope", w->navigationScope);
}

// ---- widget types ----------------------------------------------------------------------------

namespace {

void imageFields(const JsonValue& j, Image& img) {
    j.get("sprite", img.sprite, kMaxName);
    std::string s;
    j.get("imageType", s, kMaxName);
    // An absent or unknown word keeps the image's current type; fillMethod below works the same
    // way.
    if (s == "sliced")
        img.type = Image::Type::Sliced;
    else if (s == "filled")
        img.type = Image::Type::Filled;
    // q is shared by border and uv. It is copied into the image only after a successful read, so
    // values left from border never reach uvRect.
    float q[4] = {0, 0, 0, 0};
    if (readFloats4(j, "border", q, 0, kPixels)) img.border = {q[0], q[1], q[2], q[3]};
    if (readFloats4(j, "uv", q, -100, 100)) img.uvRect = {q[0], q[1], q[2], q[3]};
    j.get("borderScale", img.borderScale, 0.01f, 100.0f);
    j.get("fillCenter", img.fillCenter);
    s.clear();
    j.get("fillMethod", s, kMaxName);
    if (s == "vertical")
        img.fillMethod = Image::FillMethod::Vertical;
    else if (s == "radial")
        img.fillMethod = Image::FillMethod::Radial;
    j.get("fillOrigin", img.fillOrigin, 0, 3);
    j.get("fillAmount", img.fillAmount, 0.0f, 1.0f);
    j.get("clockwise", img.fillClockwise);
    j.get("ringInner", img.ringInner, 0.0f, 1.0f);
    j.get("preserveAspect", img.preserveAspect);
    // Comes after the sprite is known and after widgetFields has applied "size", so the native
    // size has the last word.
    bool native = false;
    j.get("nativeSize", native);
    if (native) img.setNativeSize();
}

// colorKey differs by use: a Label reads "color", while a caption reads "textColor" because
// "color" on the same object already belongs to the button's or toggle's own image.
void labelFields(const JsonValue& j, Label& l, const char* colorKey) {
    j.get("text", l.text, kMaxText);
    j.get("fontSize", l.fontSize, 1.0f, 500.0f);
    std::string s;
    j.get("align", s, kMaxName);
    if (!s.empty()) l.align = alignFrom(s);
    s.clear();
    j.get("valign", s, kMaxName);
    if (!s.empty()) l.verticalAlign = valignFrom(s);
    j.get("wrap", l.wrap);
    readColor(j, colorKey, l.color);
}

// The caption child of buttons and toggles, when the widget has "text".
void caption(const JsonValue& j, Node& n) {
    if (!j.has("text")) return;
    // The caption takes its font size, alignment and wrapping from the widget's own JSON object.
    // Fill and black are set first so that labelFields can override the colour.
    Label* l = part<Label>(n, "Label");
    l->fillParent();
    l->color = Color::black();
    labelFields(j, *l, "textColor");
}

}  // namespace

// Adds the components of one type and fills them from j. Image-backed types share one path: Image
// first, common widget fields next, then the type's behaviour and its parts, which take their
// sizes from the finished image.
void UiLayoutBuilder::typeFields(const std::string& type, const JsonValue& j, Node& n,
                                 Node*& childParent) {
    // A canvas returns before widgetFields, so keys such as "pos", "size" and "anchor" are not
    // read for it.
    if (type == "Canvas") {
        Canvas* c = n.addComponent<Canvas>();
        j.get("sortOrder", c->sortOrder, -10000, 10000);
        readVec2(j, "referenceResolution", c->referenceResolution);
        std::string m;
        j.get("scaleMode", m, kMaxName);
        if (m == "match")
            c->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
        else if (m == "pixels")
            c->scaleMode = Canvas::ScaleMode::ConstantPixels;
        j.get("match", c->match, 0.0f, 1.0f);
        j.get("adaptOrientation", c->adaptOrientation);
        j.get("safeArea", c->useSafeArea);
        j.get("navigation", c->navigation);
        return;
    }
    if (type == "Label" || type == "Text") {
        Label* l = n.addComponent<Label>();
        widgetFields(j, n);
        labelFields(j, *l, "color");
        return;
    }
    if (type == "Widget" || type == "Group" || type == "FadeGroup") {
        n.addComponent<Widget>();
        if (type == "FadeGroup") n.addComponent<FadeGroup>();
        widgetFields(j, n);
        return;
    }
    static const char* known[] = {"Image",  "Sprite",      "Button",     "Toggle",
                                  "Slider", "ProgressBar", "ScrollStrip"};
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || type == k;
    // An unknown type still gets a node, so its children and the references to it keep working.
    if (!isKnown) warn("unknown widget type " + type + " (built as a plain rectangle)");
    Image* img = n.addComponent<Image>();
    // Set before widgetFields, so the rectangle is invisible and ignores presses unless the layout
    // gives "color" or "raycast".
    if (!isKnown) img->color = Color::clear(), img->raycastTarget = false;
    if (type == "ScrollStrip") img->color = Color::clear();
    widgetFields(j, n);
    imageFields(j, *img);
    if (type == "Button") {
        Button* b = n.addComponent<Button>();
        selectableFields(j, n, *b);
        binding(j, "onClick", b->onClick);
        binding(j, "onPress", b->onPress);
        j.get("back", b->backButton);
        caption(j, n);
    } else if (type == "Toggle") {
        Toggle* t = n.addComponent<Toggle>();
        selectableFields(j, n, *t);
        j.get("isOn", t->isOn);
        binding(j, "onChange", t->onChange);
        // Testing for the key and not its value matters: "check": "" makes no automatic mark, and
        // reference() ignores the empty name.
        if (j.has("check")) {
            reference(j, "check", t->checkGraphic);
        } else {
            Image* check = part<Image>(n, "Checkmark");
            check->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            Vec2 s = img->sizeDelta;
            // The mark is a square of 60 percent of the shorter side: a toggle sized 50 by 30 gets
            // 30 * 0.6 = 18 by 18.
            float side = std::min(s.x, s.y) * 0.6f;
            check->sizeDelta = {side, side};
            check->color = Color::hex(0x2f8f4f);
            readColor(j, "checkColor", check->color);
            // The mark takes no presses itself; they are left to the toggle's own image behind it.
            check->raycastTarget = false;
            t->checkGraphic = check->node();
        }
        caption(j, n);
    } else if (type == "Slider") {
        Slider* s = n.addComponent<Slider>();
        selectableFields(j, n, *s);
        j.get("min", s->minValue, -1e6f, 1e6f);
        j.get("max", s->maxValue, -1e6f, 1e6f);
        j.get("wholeNumbers", s->wholeNumbers);
        j.get("vertical", s->vertical);
        j.get("keyStep", s->keyStep, 0.0f, 1e6f);
        // The range and wholeNumbers are read first, so setValue works with the final limits.
        // Without "value" the slider starts at its minimum. onChange is bound only afterwards.
        float v = s->minValue;
        j.get("value", v, -1e6f, 1e6f);
        s->setValue(v, false);
        binding(j, "onChange", s->onChange);
        if (j.has("fill"))
            reference(j, "fill", s->fill);
        else {
            Image* f = part<Image>(n, "Fill");
            f->raycastTarget = false;
            f->color = Color::hex(0x3a8ee6);
            readColor(j, "fillColor", f->color);
            // Zero offsets keep the fill's edges exactly on its anchors.
            f->setOffsets({0, 0}, {0, 0});
            s->fill = f;
        }
        if (j.has("thumb"))
            reference(j, "thumb", s->thumb);
        else {
            // The knob takes presses too (its half past the track's ends included): a press on
            // it reaches the slider, so it is grabbed wherever it is touched.
            Image* h = part<Image>(n, "Thumb");
            h->raycastTarget = true;
            h->color = Color::white();
            readColor(j, "thumbColor", h->color);
            j.get("thumbSprite", h->sprite, kMaxName);
            // The knob's length along the track equals the track's thickness. A horizontal 300 by
            // 20 slider gives sizeDelta {20, 0}; the 0 adds nothing to what the anchors span
            // across the track.
            float side = s->vertical ? img->sizeDelta.x : img->sizeDelta.y;
            h->sizeDelta = s->vertical ? Vec2{0, side} : Vec2{side, 0};
            s->thumb = h;
        }
    } else if (type == "ProgressBar") {
        ProgressBar* p = n.addComponent<ProgressBar>();
        std::string mode;
        j.get("mode", mode, kMaxName);
        if (mode == "radial") p->mode = ProgressBar::Mode::Radial;
        if (j.has("fill"))
            reference(j, "fill", p->fill);
        else {
            // Several keys serve twice: imageFields has already applied ringInner, fillOrigin and
            // clockwise to the bar's background, and here they shape the fill as well.
            Image* f = part<Image>(n, "Fill");
            f->raycastTarget = false;
            f->fillAmount = 0;
            // Depends on "mode" having been read above.
            f->fillMethod = p->mode == ProgressBar::Mode::Radial ? Image::FillMethod::Radial
                                                                 : Image::FillMethod::Horizontal;
            f->color = Color::hex(0x3ac46a);
            readColor(j, "fillColor", f->color);
            j.get("fillSprite", f->sprite, kMaxName);
            j.get("ringInner", f->ringInner, 0.0f, 1.0f);
            j.get("fillOrigin", f->fillOrigin, 0, 3);
            j.get("clockwise", f->fillClockwise);
            f->fillParent();
            p->fill = f;
        }
        // Applied once the automatic fill is attached. A fill given by name is linked later, at
        // the end of build().
        float v = 0;
        j.get("value", v, -1e6f, 1e6f);
        p->setValue(v);
    } else if (type == "ScrollStrip") {
        ScrollStrip* s = n.addComponent<ScrollStrip>();
        // Set after widgetFields, so a strip clips its items even when the layout says "clip":
        // false.
        img->clipChildren = true;
        j.get("vertical", s->vertical);
        j.get("momentumAmount", s->momentumAmount, 0.0f, 1000.0f);
        j.get("deceleration", s->decelerationRate, 0.0f, 1.0f);
        j.get("spring", s->springStrength, 0.0f, 1000.0f);
        j.get("centerOnChild", s->centerOnChild);
        j.get("arrange", s->arrangeItems);
        j.get("spacing", s->spacing, -kPixels, kPixels);
        j.get("padding", s->padding, -kPixels, kPixels);
        binding(j, "onCenter", s->onCenter);
        if (j.has("content"))
            reference(j, "content", s->content);
        else {
            // The listed children become the items of an automatic content rectangle.
            Widget* c = part<Widget>(n, "Content");
            // y points up, so a vertical strip's content hangs from the top edge, spans the full
            // width and grows downwards from its top-centre pivot. A horizontal one spans the full
            // height from the left edge and grows to the right.
            if (s->vertical)
                c->setAnchors({0, 1}, {1, 1}), c->pivot = {0.5f, 1};
            else
                c->setAnchors({0, 0}, {0, 1}), c->pivot = {0, 0.5f};
            // In a 300 wide vertical strip the content starts 300 wide from its anchors and 0
            // high.
            c->sizeDelta = {0, 0};
            s->content = c;
            // From here on node() puts the listed children into the content. With a named
            // "content" they stay direct children of the strip.
            childParent = c->node();
        }
    }
}

void UiLayoutBuilder::selectableFields(const JsonValue& j, Node&, Selectable& s) {
    j.get("interactable", s.interactable);
    j.get("navigable", s.navigable);
    readColor(j, "normalTint", s.normalTint);
    readColor(j, "pressedTint", s.pressedTint);
    readColor(j, "disabledTint", s.disabledTint);
    // Read into a local because the default colour has to go through its setter.
    Color c;
    if (readColor(j, "defaultColor", c)) s.setDefaultColor(c);
    if (j.has("target")) reference(j, "target", s.targetGraphic);
}

void UiLayoutBuilder::binding(const JsonValue& j, const char* key, UiBinding& b) {
    const JsonValue v = j.field(key);
    if (!v.exists()) return;
    // Short form: a bare string is the operation, with no target and no arguments.
    if (v.raw()->is_string()) {
        v.read(b.op, kMaxName);
        return;
    }
    if (!v.isObject()) {
        v.problem("got " + v.describe() + ", allowed an operation name or an object; no binding");
        return;
    }
    v.get("op", b.op, kMaxName);
    v.get("target", b.targetPath, kMaxName);
    // Arguments are passed by position. An entry of an unsupported kind becomes an empty Value
    // instead of being dropped, so those after it keep their places.
    for (const JsonValue& a : v.elements("args")) b.args.push_back(toValue(*a.raw()));
    if (b.op.empty()) v.problem("has no \"op\"; no binding");
}

// ---- references and entry point --------------------------------------------------------------

template <class T>
void UiLayoutBuilder::reference(const JsonValue& j, const char* key, T& handle) {
    // Only queues the lookup, since the named node may come later in the file. Until build() runs
    // the links, the handle keeps its default.
    std::string name;
    j.get(key, name, kMaxName);
    if (name.empty()) return;
    T* h = &handle;
    // The lambda holds the handle's address, so the component that owns it must stay in place
    // until the links run. key is kept as a bare pointer, so callers must pass a string literal;
    // name is copied.
    links_.push_back([this, h, name, key] {
        Node* n = root_->find(name);
        if (!n) n = root_->findDeep(name);
        if (!n) {
            warn(std::string("\"") + key + "\" names no node \"" + name + "\"");
            return;
        }
        using Target = std::remove_pointer_t<decltype(h->get())>;
        // The handle's own type decides what is stored: a node handle takes the node, a component
        // handle needs that component on it. On a mismatch the handle stays unset and the layout
        // still loads.
        if constexpr (std::is_same_v<Target, Node>)
            *h = n;
        else if (auto* c = n->getComponent<Target>())
            *h = c;
        else
            warn("node \"" + name + "\" lacks the component that \"" + key + "\" needs");
    });
}

Node* UiLayoutBuilder::build(std::string_view text, const std::string& source) {
    // Must outlive the builder, which keeps a reference to it for its messages.
    const JsonReader reader("layout " + source, text, "no layout");
    if (!reader.parsed()) return nullptr;
    UiLayoutBuilder b(reader);
    JsonValue j = reader.root();
    // Allows a wrapper object: {"root": {...}} is unwrapped, but an object that has a "type" is
    // itself the widget.
    if (j.has("root") && !j.has("type")) j = j.object("root");
    Node* root = b.node(j, nullptr);
    if (!root) return nullptr;
    // Runs after the whole tree exists, so references can point forwards, backwards or to
    // generated parts such as "Fill". A failed one only logs.
    for (auto& link : b.links_) link();
    return root;
}

}  // namespace mc
