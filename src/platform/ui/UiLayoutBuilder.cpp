// UiLayoutBuilder: widget types, their fields and name references of layout JSON.
// Sections: value readers · node and common fields · widget types · references and entry point.
#include "platform/ui/UiLayoutBuilder.h"
#include <nlohmann/json.hpp>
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

bool readVec2(const json& j, const char* key, Vec2& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_number()) {
        out = {it->get<float>(), it->get<float>()};
        return true;
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        return true;
    }
    return false;
}

bool readFloats4(const json& j, const char* key, float out[4]) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (!(*it)[i].is_number()) return false;
    for (size_t i = 0; i < 4; ++i) out[i] = (*it)[i].get<float>();
    return true;
}

template <class T>
void readNum(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) out = it->get<T>();
}

void readBool(const json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

void readString(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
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
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        float ch[4] = {1, 1, 1, 1};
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

bool readColor(const json& j, const char* key, Color& out) {
    auto it = j.find(key);
    return it != j.end() && parseColor(*it, out);
}

Value toValue(const json& v) {
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number()) return Value(v.get<double>());
    if (v.is_string()) return Value(v.get<std::string>());
    return Value();
}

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

void UiLayoutBuilder::warn(const std::string& what) const {
    Log::info("layout " + source_ + ": " + what);
}

// ---- node and common fields ------------------------------------------------------------------

Node* UiLayoutBuilder::node(const json& j, Node* parent) {
    if (!j.is_object()) {
        warn("a widget must be an object");
        return nullptr;
    }
    std::string type = "Widget";
    readString(j, "type", type);
    std::string name = type;
    readString(j, "name", name);
    Node* n = parent ? Node::create(name, parent) : Node::createTemplate(name);
    if (!root_) root_ = n;
    Node* childParent = n;
    typeFields(type, j, *n, childParent);
    common(j, *n);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array())
            warn("\"children\" of " + name + " must be an array");
        else
            for (const auto& c : *it) node(c, childParent);
    }
    return n;
}

void UiLayoutBuilder::common(const json& j, Node& n) {
    bool active = true;
    readBool(j, "active", active);
    if (!active) n.setActive(false);
    std::string tag;
    readString(j, "tag", tag);
    if (!tag.empty()) n.setTag(tag);
    if (auto it = j.find("fadeGroup"); it != j.end()) {
        FadeGroup* g = n.getComponent<FadeGroup>();
        if (!g) g = n.addComponent<FadeGroup>();
        if (it->is_number())
            g->alpha = it->get<float>();
        else if (it->is_object()) {
            readNum(*it, "alpha", g->alpha);
            readBool(*it, "interactable", g->interactable);
            readBool(*it, "blocksRaycasts", g->blocksRaycasts);
        }
    }
    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            const UiLayout::ComponentFactory* f =
                c.is_string() ? UiLayout::componentFactory(c.get<std::string>()) : nullptr;
            if (f)
                (*f)(n);
            else
                warn("unknown component " + c.dump());
        }
    }
}

void UiLayoutBuilder::widgetFields(const json& j, Node& n) {
    Widget* w = n.getComponent<Widget>();
    Transform& t = n.transform();
    Vec2 v;
    if (readVec2(j, "scale", v)) t.setLocalScale({v.x, v.y, 1});
    float rot = 0;
    readNum(j, "rotation", rot);
    if (rot != 0) t.setLocalEulerAngles({0, 0, rot});
    if (!w) {
        if (readVec2(j, "pos", v)) t.setLocalPosition({v.x, v.y, 0});
        return;
    }
    if (readVec2(j, "anchor", v)) w->setAnchors(v, v);
    readVec2(j, "anchorMin", w->anchorMin);
    readVec2(j, "anchorMax", w->anchorMax);
    readVec2(j, "pivot", w->pivot);
    bool stretch = false;
    readBool(j, "stretch", stretch);
    if (stretch) w->fillParent();
    readVec2(j, "size", w->sizeDelta);
    if (readVec2(j, "pos", v)) w->setAnchoredPosition(v);
    Vec2 omin = w->offsetMin(), omax = w->offsetMax();
    bool a = readVec2(j, "offsetMin", omin), b = readVec2(j, "offsetMax", omax);
    if (a || b) w->setOffsets(omin, omax);
    readColor(j, "color", w->color);
    readBool(j, "raycast", w->raycastTarget);
    readNum(j, "hitAlpha", w->hitAlphaThreshold);
    readBool(j, "clip", w->clipChildren);
    readBool(j, "navigationScope", w->navigationScope);
}

// ---- widget types ----------------------------------------------------------------------------

namespace {

void imageFields(const json& j, Image& img) {
    readString(j, "sprite", img.sprite);
    std::string s;
    readString(j, "imageType", s);
    if (s == "sliced")
        img.type = Image::Type::Sliced;
    else if (s == "filled")
        img.type = Image::Type::Filled;
    float q[4];
    if (readFloats4(j, "border", q)) img.border = {q[0], q[1], q[2], q[3]};
    if (readFloats4(j, "uv", q)) img.uvRect = {q[0], q[1], q[2], q[3]};
    readNum(j, "borderScale", img.borderScale);
    readBool(j, "fillCenter", img.fillCenter);
    s.clear();
    readString(j, "fillMethod", s);
    if (s == "vertical")
        img.fillMethod = Image::FillMethod::Vertical;
    else if (s == "radial")
        img.fillMethod = Image::FillMethod::Radial;
    readNum(j, "fillOrigin", img.fillOrigin);
    readNum(j, "fillAmount", img.fillAmount);
    readBool(j, "clockwise", img.fillClockwise);
    readNum(j, "ringInner", img.ringInner);
    readBool(j, "preserveAspect", img.preserveAspect);
    bool native = false;
    readBool(j, "nativeSize", native);
    if (native) img.setNativeSize();
}

void labelFields(const json& j, Label& l, const char* colorKey) {
    readString(j, "text", l.text);
    readNum(j, "fontSize", l.fontSize);
    std::string s;
    readString(j, "align", s);
    if (!s.empty()) l.align = alignFrom(s);
    s.clear();
    readString(j, "valign", s);
    if (!s.empty()) l.verticalAlign = valignFrom(s);
    readBool(j, "wrap", l.wrap);
    readColor(j, colorKey, l.color);
}

// The caption child of buttons and toggles, when the widget has "text".
void caption(const json& j, Node& n) {
    if (!j.contains("text")) return;
    Label* l = part<Label>(n, "Label");
    l->fillParent();
    l->color = Color::black();
    labelFields(j, *l, "textColor");
}

}  // namespace

void UiLayoutBuilder::typeFields(const std::string& type, const json& j, Node& n,
                                 Node*& childParent) {
    if (type == "Canvas") {
        Canvas* c = n.addComponent<Canvas>();
        readNum(j, "sortOrder", c->sortOrder);
        readVec2(j, "referenceResolution", c->referenceResolution);
        std::string m;
        readString(j, "scaleMode", m);
        if (m == "match")
            c->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
        else if (m == "pixels")
            c->scaleMode = Canvas::ScaleMode::ConstantPixels;
        readNum(j, "match", c->match);
        readBool(j, "adaptOrientation", c->adaptOrientation);
        readBool(j, "safeArea", c->useSafeArea);
        readBool(j, "navigation", c->navigation);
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
    if (!isKnown) warn("unknown widget type " + type + " (built as a plain rectangle)");
    Image* img = n.addComponent<Image>();
    if (!isKnown) img->color = Color::clear(), img->raycastTarget = false;
    if (type == "ScrollStrip") img->color = Color::clear();
    widgetFields(j, n);
    imageFields(j, *img);
    if (type == "Button") {
        Button* b = n.addComponent<Button>();
        selectableFields(j, n, *b);
        binding(j, "onClick", b->onClick);
        binding(j, "onPress", b->onPress);
        readBool(j, "back", b->backButton);
        caption(j, n);
    } else if (type == "Toggle") {
        Toggle* t = n.addComponent<Toggle>();
        selectableFields(j, n, *t);
        readBool(j, "isOn", t->isOn);
        binding(j, "onChange", t->onChange);
        if (j.contains("check")) {
            reference(j, "check", t->checkGraphic);
        } else {
            Image* check = part<Image>(n, "Checkmark");
            check->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            Vec2 s = img->sizeDelta;
            float side = std::min(s.x, s.y) * 0.6f;
            check->sizeDelta = {side, side};
            check->color = Color::hex(0x2f8f4f);
            readColor(j, "checkColor", check->color);
            check->raycastTarget = false;
            t->checkGraphic = check->node();
        }
        caption(j, n);
    } else if (type == "Slider") {
        Slider* s = n.addComponent<Slider>();
        selectableFields(j, n, *s);
        readNum(j, "min", s->minValue);
        readNum(j, "max", s->maxValue);
        readBool(j, "wholeNumbers", s->wholeNumbers);
        readBool(j, "vertical", s->vertical);
        readNum(j, "keyStep", s->keyStep);
        float v = s->minValue;
        readNum(j, "value", v);
        s->setValue(v, false);
        binding(j, "onChange", s->onChange);
        if (j.contains("fill"))
            reference(j, "fill", s->fill);
        else {
            Image* f = part<Image>(n, "Fill");
            f->raycastTarget = false;
            f->color = Color::hex(0x3a8ee6);
            readColor(j, "fillColor", f->color);
            f->setOffsets({0, 0}, {0, 0});
            s->fill = f;
        }
        if (j.contains("thumb"))
            reference(j, "thumb", s->thumb);
        else {
            Image* h = part<Image>(n, "Thumb");
            h->raycastTarget = false;
            h->color = Color::white();
            readColor(j, "thumbColor", h->color);
            readString(j, "thumbSprite", h->sprite);
            float side = s->vertical ? img->sizeDelta.x : img->sizeDelta.y;
            h->sizeDelta = s->vertical ? Vec2{0, side} : Vec2{side, 0};
            s->thumb = h;
        }
    } else if (type == "ProgressBar") {
        ProgressBar* p = n.addComponent<ProgressBar>();
        std::string mode;
        readString(j, "mode", mode);
        if (mode == "radial") p->mode = ProgressBar::Mode::Radial;
        if (j.contains("fill"))
            reference(j, "fill", p->fill);
        else {
            Image* f = part<Image>(n, "Fill");
            f->raycastTarget = false;
            f->fillAmount = 0;
            f->fillMethod = p->mode == ProgressBar::Mode::Radial ? Image::FillMethod::Radial
                                                                 : Image::FillMethod::Horizontal;
            f->color = Color::hex(0x3ac46a);
            readColor(j, "fillColor", f->color);
            readString(j, "fillSprite", f->sprite);
            readNum(j, "ringInner", f->ringInner);
            readNum(j, "fillOrigin", f->fillOrigin);
            readBool(j, "clockwise", f->fillClockwise);
            f->fillParent();
            p->fill = f;
        }
        float v = 0;
        readNum(j, "value", v);
        p->setValue(v);
    } else if (type == "ScrollStrip") {
        ScrollStrip* s = n.addComponent<ScrollStrip>();
        img->clipChildren = true;
        readBool(j, "vertical", s->vertical);
        readNum(j, "momentumAmount", s->momentumAmount);
        readNum(j, "deceleration", s->decelerationRate);
        readNum(j, "spring", s->springStrength);
        readBool(j, "centerOnChild", s->centerOnChild);
        readBool(j, "arrange", s->arrangeItems);
        readNum(j, "spacing", s->spacing);
        readNum(j, "padding", s->padding);
        binding(j, "onCenter", s->onCenter);
        if (j.contains("content"))
            reference(j, "content", s->content);
        else {
            // The listed children become the items of an automatic content rectangle.
            Widget* c = part<Widget>(n, "Content");
            if (s->vertical)
                c->setAnchors({0, 1}, {1, 1}), c->pivot = {0.5f, 1};
            else
                c->setAnchors({0, 0}, {0, 1}), c->pivot = {0, 0.5f};
            c->sizeDelta = {0, 0};
            s->content = c;
            childParent = c->node();
        }
    }
}

void UiLayoutBuilder::selectableFields(const json& j, Node&, Selectable& s) {
    readBool(j, "interactable", s.interactable);
    readBool(j, "navigable", s.navigable);
    readColor(j, "normalTint", s.normalTint);
    readColor(j, "pressedTint", s.pressedTint);
    readColor(j, "disabledTint", s.disabledTint);
    Color c;
    if (readColor(j, "defaultColor", c)) s.setDefaultColor(c);
    if (j.contains("target")) reference(j, "target", s.targetGraphic);
}

void UiLayoutBuilder::binding(const json& j, const char* key, UiBinding& b) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) {
        b.op = it->get<std::string>();
        return;
    }
    if (!it->is_object()) {
        warn(std::string("\"") + key + "\" must be an operation name or an object");
        return;
    }
    readString(*it, "op", b.op);
    readString(*it, "target", b.targetPath);
    if (auto a = it->find("args"); a != it->end() && a->is_array())
        for (const auto& v : *a) b.args.push_back(toValue(v));
    if (b.op.empty()) warn(std::string("\"") + key + "\" has no \"op\"");
}

// ---- references and entry point --------------------------------------------------------------

template <class T>
void UiLayoutBuilder::reference(const json& j, const char* key, T& handle) {
    std::string name;
    readString(j, key, name);
    if (name.empty()) return;
    T* h = &handle;
    links_.push_back([this, h, name, key] {
        Node* n = root_->find(name);
        if (!n) n = root_->findDeep(name);
        if (!n) {
            warn(std::string("\"") + key + "\" names no node \"" + name + "\"");
            return;
        }
        using Target = std::remove_pointer_t<decltype(h->get())>;
        if constexpr (std::is_same_v<Target, Node>)
            *h = n;
        else if (auto* c = n->getComponent<Target>())
            *h = c;
        else
            warn("node \"" + name + "\" lacks the component that \"" + key + "\" needs");
    });
}

Node* UiLayoutBuilder::build(std::string_view text, const std::string& source) {
    UiLayoutBuilder b(source);
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        b.warn("not valid JSON");
        return nullptr;
    }
    if (j.is_object() && j.contains("root") && !j.contains("type")) j = j["root"];
    Node* root = b.node(j, nullptr);
    if (!root) return nullptr;
    for (auto& link : b.links_) link();
    return root;
}

}  // namespace mc
