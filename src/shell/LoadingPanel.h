// LoadingPanel: what the loading bar panels (StartPanel, LoadPanel) share. Showing only activates it; the bar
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

}  // namespace mc
