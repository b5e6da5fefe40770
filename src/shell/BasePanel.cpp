// BasePanel: pop-in, slide-out, safe-area inset and button pop-ins of shell panels.
#include "shell/BasePanel.h"
#include "platform/core/Operations.h"
#include "shell/UIManager.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Widget.h"
#include "shell/BKMusic.h"
#include "shell/PressScale.h"
#include "shell/ShellAds.h"
#include "shell/ShellTexts.h"

namespace mc {

namespace {
// Animates a panel through two fade groups, one on its own node and one on its first child, while
// the form itself moves and scales. The awake step finds or adds the groups, and start runs the
// derived Init before the button pop-ins. Showing clears any pending hide callback and re-enables
// input; hiding disables input, fades out, then deactivates the node and runs the callback.
FadeGroup* fadeGroupOn(Node* n) {
    if (!n) return nullptr;
    if (auto* g = n->getComponent<FadeGroup>()) return g;
    return n->addComponent<FadeGroup>();
}

// Real time keeps these tweens moving when game time is slowed or stopped.
TweenSpec realTimeTween(TweenChannel ch, Vec4 to, float seconds, Ease ease) {
    TweenSpec s = Tween::spec(ch, to, seconds, ease);
    s.realTime = true;
    return s;
}
}  // namespace

Node* BasePanel::form() const {
    if (formTransForm) return formTransForm.get();
    return node()->childCount() > 0 ? node()->child(0) : node();
}

void BasePanel::awake() {
    rectTransform = node();
    panelCanvasGroup = fadeGroupOn(node());
    // Stays null when the panel has no child, so later uses check it.
    canvasGroup = fadeGroupOn(node()->childCount() > 0 ? node()->child(0) : nullptr);
    ShellTexts::Localize(node());
    // The answer may arrive after the panel is gone, so the callback holds a handle and not a raw
    // pointer.
    Handle<BasePanel> panel = this;
    ChannelService::instance().queryChannel([panel](const ChannelRecord& r) {
        if (BasePanel* p = panel.get()) p->applySafeArea(r.safeAreaSize);
    });
}

void BasePanel::applySafeArea(int s) {
    auto* w = form() ? form()->getComponent<Widget>() : nullptr;
    if (IsPortrait) {
        hight = s;
        if (w) {
            w->setOffsetMax({0, static_cast<float>(s)});
            w->setOffsetMin({0, 0});
        }
    } else {
        // Landscape insets both sides: a size of 40 moves the left edge in by 40 and the right
        // edge in by 40.
        width = s;
        if (w) {
            w->setOffsetMax({static_cast<float>(-s), 0});
            w->setOffsetMin({static_cast<float>(s), 0});
        }
    }
}

void BasePanel::start() {
    // Init comes first so that a derived panel can still fill the button list or switch the
    // animation on.
    Init();
    ButtonsAnime();
}

void BasePanel::ShowPanel() {
    PanelFadeIn();
    if (!showMoment.empty()) ShellAds::Moment(showMoment.c_str());
}

void BasePanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
    if (!hideMoment.empty()) ShellAds::Moment(hideMoment.c_str());
}

void BasePanel::ShowActivated() {
    // Dropping the callback keeps an earlier hide from reporting completion for a panel that is
    // visible again.
    hideCellBack = nullptr;
    if (FadeGroup* g = panelCanvasGroup.get()) g->interactable = true;
    for (FadeGroup* g : {panelCanvasGroup.get(), canvasGroup.get()}) {
        if (!g) continue;
        Tween::cancel(g->node(), TweenChannel::Alpha);
        g->alpha = 1;
    }
    if (Node* f = form()) {
        // A slide-out leaves the form moved down and shrunk, so its tweens are stopped before its
        // place and size are restored.
        Tween::cancelAll(f);
        f->transform().setLocalPosition({0, 0, 0});
        f->transform().setLocalScale({1, 1, 1});
    }
    node()->setActive(true);
}

void BasePanel::PanelFadeIn() {
    hideCellBack = nullptr;
    if (FadeGroup* g = panelCanvasGroup.get()) g->interactable = true;
    node()->setActive(true);
    Node* f = form();
    for (FadeGroup* g : {panelCanvasGroup.get(), canvasGroup.get()}) {
        if (!g) continue;
        // Both groups start transparent, so a panel shown again fades in from nothing.
        g->alpha = 0;
        Tween::start(g->node(),
                     realTimeTween(TweenChannel::Alpha, {1, 0, 0, 0}, 0.3f, Ease::Linear));
    }
    if (!f) return;
    Tween::cancel(f, TweenChannel::Position);  // a slide-out still under way
    f->transform().setLocalPosition({0, 0, 0});
    // The form overshoots to 1.5, dips to 0.8 and settles at 1 in 0.32 seconds, about as long as
    // the 0.3 second fade.
    Tween::sequence(f,
                    {realTimeTween(TweenChannel::Scale, {1.5f, 1.5f, 1.5f, 0}, 0.1f, Ease::Linear),
                     realTimeTween(TweenChannel::Scale, {0.8f, 0.8f, 0.8f, 0}, 0.12f, Ease::Linear),
                     realTimeTween(TweenChannel::Scale, {1, 1, 1, 0}, 0.1f, Ease::Linear)});
}

void BasePanel::PanelFadeOut() {
    // A panel on its way out takes no more presses.
    if (FadeGroup* g = panelCanvasGroup.get()) g->interactable = false;
    // The fade out starts from full opacity even if a fade in was cut short.
    if (FadeGroup* g = canvasGroup.get()) g->alpha = 1;
    if (Node* f = form()) {
        f->transform().setLocalPosition({0, 0, 0});
        f->transform().setLocalScale({1, 1, 1});
        TweenSpec move =
            realTimeTween(TweenChannel::Position, {0, -1100, 0, 0}, 0.5f, Ease::OutQuint);
        Tween::start(f, move);
        Tween::start(f, realTimeTween(TweenChannel::Scale, {0, 0, 0, 0}, 0.3f, Ease::Linear));
    }
    // The two fades run on game time; the later of them ends the hide.
    Handle<BasePanel> self = this;
    auto finish = [self] {
        BasePanel* p = self.get();
        if (!p) return;
        p->node()->setActive(false);
        if (p->hideCellBack) {
            // The callback is moved out and the member cleared before the call, so the callback
            // can show or hide this panel again, or destroy it, without disturbing the function
            // being run.
            auto cb = std::move(p->hideCellBack);
            p->hideCellBack = nullptr;
            cb();
        }
    };
    FadeGroup* groups[] = {canvasGroup.get(), panelCanvasGroup.get()};
    bool started = false;
    for (FadeGroup* g : groups) {
        if (!g) continue;
        TweenSpec fade = Tween::spec(TweenChannel::Alpha, {0, 0, 0, 0}, 0.5f, Ease::Linear);
        // Only the panel's own group carries the completion, so the callback cannot run twice when
        // both groups fade.
        if (g == panelCanvasGroup.get()) fade.onComplete = finish;
        Tween::start(g->node(), fade);
        started = started || g == panelCanvasGroup.get();
    }
    // With no panel group there is no fade to wait for, so the hide completes at once.
    if (!started) finish();
}

void BasePanel::ButtonsAnime() {
    if (!OpenButtnAnime || buttons.empty()) return;
    for (auto& b : buttons) {
        Node* n = b.get();
        if (!n) continue;
        n->transform().setLocalScale({0, 0, 0});
        TweenSpec pop = realTimeTween(TweenChannel::Scale, {1, 1, 1, 0}, fadeTime, Ease::OutBounce);
        Handle<Node> h = n;
        // PressScale is added only once the pop has ended, so the two do not compete for the
        // button's scale, and only if the button has none yet.
        pop.onComplete = [h] {
            if (Node* bn = h.get(); bn && !bn->getComponent<PressScale>())
                bn->addComponent<PressScale>();
        };
        Tween::start(n, pop);
    }
}

void BasePanel::PlayButtonSound() { BKMusic::instance().PlaySound("Sounds/Button"); }

void BasePanel::Hide() { UIManager::Instance().hidePanel(typeName()); }

void BasePanel::declareOperations(Operations& ops) {
    // typeName gives the concrete panel's name, so this one registration serves every derived
    // panel.
    ops.addRaw("ShowPanel", [](Component& c, const Args&) {
        UIManager::Instance().showPanel(c.typeName());
    });
    ops.add("HidePanel", &BasePanel::Hide);
}

}  // namespace mc
