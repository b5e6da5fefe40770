// BasePanel: base of every shell panel (a full-screen form created by UIManager from "UI/" + its
// type name). Pops in when shown, slides out when hidden, insets its form by the safe area.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace mc {

class FadeGroup;

class BasePanel : public Component {
public:
    bool OpenButtnAnime = false;
    float fadeTime = 1.0f;
    Handle<Node> rectTransform;  // the panel's rectangle (its own node)
    Handle<Node> formTransForm;  // the visible form that moves and scales (first child if unset)
    bool IsPortrait = false;
    std::vector<Handle<Node>> buttons;   // buttons that pop in
    Handle<FadeGroup> canvasGroup;       // fade group of the first child
    Handle<FadeGroup> panelCanvasGroup;  // fade group of the panel itself
    int hight = 0;
    int width = 0;
    std::function<void()> hideCellBack;
    // Moments sent to the channel service after the standard show and hide ("" sends none).
    std::string showMoment;
    std::string hideMoment;

    void visitHandles(HandleVisitor& v) override {
        v.all(rectTransform, formTransForm, buttons, canvasGroup, panelCanvasGroup);
    }

    void awake() override;
    void start() override;

    virtual void Init() = 0;
    virtual void ShowPanel();
    virtual void HidePanel(std::function<void()> cellBack);
    void PanelFadeIn();
    // Shows the panel at once without a pop-in (panels that only activate when shown); a hide
    // still sliding out is called off, so the panel is not destroyed under its new showing.
    void ShowActivated();
    void PanelFadeOut();
    void ButtonsAnime();
    // Hides the panel through the panel manager (slide-out, then destroyed and forgotten).
    void Hide();
    // Operations of every panel: "ShowPanel" and "HidePanel" (through the panel manager).
    void declareOperations(Operations& ops) override;

    // Plays "Sounds/Button" through the shell's sound service (every shell button press).
    static void PlayButtonSound();

protected:
    // Runs `fn` of this panel when the button is clicked, after "Sounds/Button" when `sound`.
    // The listener holds a handle: a click after the panel is gone does nothing.
    template <class P>
    void onClick(Button* button, void (P::*fn)(), bool sound = true) {
        if (!button) return;
        Handle<P> self = static_cast<P*>(this);
        button->addClickListener([self, fn, sound] {
            if (sound) PlayButtonSound();
            if (P* p = self.get()) (p->*fn)();
        });
    }
    template <class P>
    void onClick(const Handle<Button>& button, void (P::*fn)(), bool sound = true) {
        onClick(button.get(), fn, sound);
    }
    Node* form() const;
    void applySafeArea(int size);
};

}  // namespace mc
