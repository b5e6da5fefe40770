// LoadingPanel: a loading bar panel (StartPanel, LoadPanel). Showing only activates it; the bar
// advances by `speed` every 0.1 s of real time and, on reaching 1, runs the completion once.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "shell/BasePanel.h"

namespace mc {

class Image;
class ProgressBar;

class LoadingPanel : public BasePanel {
public:
    Handle<ProgressBar> slider;
    Handle<Image> bgImg;
    std::vector<std::string> sprites{"UI/Backgrounds/Load0", "UI/Backgrounds/Load1",
                                     "UI/Backgrounds/Load2"};
    float speed = 0.1f;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(slider, bgImg);
    }
    void awake() override;
    void ShowPanel() override;

protected:
    // Picks the background at random.
    void pickBackground();
    void setBar(float v);
    // Starts the bar from its current value; `done` runs once when it is full.
    void runBar(std::function<void()> done);

private:
    Coroutine advance(std::function<void()> done);
    CoroutineHandle bar_;
};

// StartPanel: the start screen's bar; when full it opens "MainScene".
class StartPanel final : public LoadingPanel {
    MC_COMPONENT(StartPanel)
public:
    void ShowPanel() override;
    void Init() override;
};

// LoadPanel: the loading screens' bar; GoMain runs an action when full.
class LoadPanel final : public LoadingPanel {
    MC_COMPONENT(LoadPanel)
public:
    void ShowPanel() override;
    void Init() override;
    void GoMain(std::function<void()> action);
};

}  // namespace mc
