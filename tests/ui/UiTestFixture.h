// Shared fixture of the UI tests: a clean engine with the UI service, a 1280x720 screen, helpers
// that build widgets in code and run frames with injected pointer and key events.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPointerHandler.h"
#include "platform/ui/UiService.h"
#include "platform/ui/Widget.h"

namespace mc::test {

// Records the pointer events its node receives.
class EventRecorder : public Component, public UiPointerHandler {
    MC_COMPONENT(EventRecorder)
public:
    std::vector<std::string> log;
    bool drags = true;
    void onUiPress(bool down, const PointerData&) override { log.push_back(down ? "down" : "up"); }
    void onUiClick(const PointerData&) override { log.push_back("click"); }
    void onUiDrag(const PointerData&) override { log.push_back("drag"); }
    void onUiDragEnd(const PointerData&) override { log.push_back("dragEnd"); }
    bool wantsUiDrag() const override { return drags; }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Input::reset();
        Application::setScreenSize(1280, 720);
        Canvas::setSafeArea({});
        Canvas::setUserScale(1);
        Engine::instance().addService(std::make_unique<UiService>());
    }
    void TearDown() override {
        Engine::resetAll();
        Input::reset();
        Draw2D::clear();
    }

    Node* makeCanvas(int sortOrder = 0, const char* name = "Canvas") {
        Node* n = Node::create(name);
        n->addComponent<Canvas>()->sortOrder = sortOrder;
        return n;
    }
    // A widget of type W centred at anchor (canvas fractions) with an anchored offset and size.
    template <class W = Widget>
    W* add(Node* parent, const char* name, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
        Node* n = Node::create(name, parent);
        W* w = n->addComponent<W>();
        w->setAnchors(anchor, anchor);
        w->sizeDelta = size;
        w->setAnchoredPosition(pos);
        w->raycastTarget = true;
        return w;
    }

    struct Ev {
        PointerEvent::Type type;
        int finger;
        Vec2 pos;
    };
    // One frame with these pointer events (and keys pressed down in it).
    void frame(std::vector<Ev> events = {}, std::vector<Key> keys = {}) {
        Input::newFrame();
        for (auto& e : events) Input::injectPointer(e.type, e.finger, e.pos);
        for (Key k : keys) Input::injectKey(k, true);
        Engine::instance().runFrame(1.0f / 60);
        for (Key k : keys) Input::injectKey(k, false);
        Draw2D::clear();
    }
    void click(Vec2 p, int finger = 0) {
        frame({{PointerEvent::Down, finger, p}});
        frame({{PointerEvent::Up, finger, p}});
    }
    static Vec2 centre(const Widget* w) { return w->screenCenter(); }
    UiService& ui() { return *UiService::instance(); }
};

}  // namespace mc::test
