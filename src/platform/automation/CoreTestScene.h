// "CoreTest": a tiny built-in scene for checking the automation runner and the frame loop
// without game content (motocity --headless --scene CoreTest, scenario tests).
#pragma once
#include "platform/core/Component.h"

namespace mc {

// A clickable probe: counts pointer releases inside its rectangle, shows "clicks N" as its text,
// and offers operations to hide its child "Box", move "Mover", change the time scale and load
// the scene again.
class CoreTestProbe final : public Component {
    MC_COMPONENT(CoreTestProbe)
public:
    Rect rect{100, 100, 200, 80};
    int clicks = 0;
    bool interactable = true;
    void start() override;
    void update() override;
    bool screenRect(Rect& r) const override {
        r = rect;
        return true;
    }
    bool readText(std::string& t) const override;
    bool readInteractable(bool& b) const override {
        b = interactable;
        return true;
    }
    void declareOperations(Operations& ops) override;
    void toggleBox();
    void moveMover(float x);
    void pause(bool paused);
    void setInteractable(bool b) { interactable = b; }
    void reload();

private:
    bool pressedInside_ = false;
};

// "CoreTestHandOver": a scene that loads "CoreTest" as soon as it starts.
class CoreTestHandOver final : public Component {
    MC_COMPONENT(CoreTestHandOver)
public:
    void start() override;
};

void registerCoreTestScene();

}  // namespace mc
