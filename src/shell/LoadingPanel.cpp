// LoadingPanel: background choice and the bar that fills in ten real-time steps.
#include "shell/LoadingPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

void LoadingPanel::awake() {
    MC_WIRE(node(), slider, bgImg);
    BasePanel::awake();
}

void LoadingPanel::ShowPanel() { ShowActivated(); }

void LoadingPanel::pickBackground() {
    if (sprites.empty()) return;
    if (Image* i = bgImg.get())
        i->setSprite(sprites[static_cast<size_t>(Random::range(0, static_cast<int>(sprites.size())))]);
}

void LoadingPanel::setBar(float v) {
    if (ProgressBar* b = slider.get()) b->setValue(v);
}

void LoadingPanel::runBar(std::function<void()> done) {
    stopCoroutine(bar_);
    bar_ = startCoroutine(advance(std::move(done)));
}

Coroutine LoadingPanel::advance(std::function<void()> done) {
    float v = slider ? slider->value() : 0.0f;
    while (v < 1.0f) {
        co_await real_seconds(0.1f);
        v += speed;
        // Ten steps of 0.1 fill the bar (float sums fall a hair short of 1).
        if (v > 1.0f - 1e-4f || speed <= 0) v = 1.0f;
        setBar(v);
    }
    if (done) done();
}

}  // namespace mc
