// NoticeToast: the alert notice (shown, held, faded and destroyed in real time).
#include "shell/NoticeToast.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Tween.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Label.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Puts one alert text at a time on the shell canvas. Install routes the channel service's alerts
// to Show, Show builds a node from its template and fills in the text, and start schedules the
// fade that ends in the node's destruction. This handle links the calls of Show: it holds the
// notice made last, and reads as null once that node is gone, so the next Show then has nothing to
// remove.
Handle<Node> current;
}

void NoticeToast::awake() {
    if (!noticeText)
        if (Node* n = node()->findDeep("noticeText")) noticeText = n->getComponent<Label>();
}

void NoticeToast::start() {
    // The delayed call and the tween's end may come after a newer notice has destroyed this node,
    // so both look it up again through the handle and do nothing when it is gone.
    Handle<Node> self = node();
    invoke(
        [self] {
            Node* n = self.get();
            if (!n) return;
            FadeGroup* g = n->getComponent<FadeGroup>();
            if (!g) g = n->addComponent<FadeGroup>();
            TweenSpec fade = Tween::spec(TweenChannel::Alpha, {0, 0, 0, 0}, 0.4f, Ease::Linear);
            // The hold and the fade both count real time, so a time scale of 0 does not freeze the
            // notice. With the defaults it goes 2.4 s after start: 2.0 held, 0.4 fading.
            fade.realTime = true;
            fade.onComplete = [self] {
                if (Node* m = self.get()) destroy(m);
            };
            Tween::start(n, fade);
        },
        showSeconds, true);
}

void NoticeToast::Show(const std::string& text) {
    Node* canvas = UIManager::Instance().canvas();
    const Node* t = Resources::loadTemplate("UI/NoticeToast");
    // Tested before the old notice is destroyed, so a failed Show leaves that one in place.
    if (!canvas || !t) return;
    if (Node* old = current.get()) destroy(old);
    Node* n = instantiate(t, canvas);
    n->setName("NoticeToast");
    current = n;
    if (Node* l = n->findDeep("noticeText"))
        if (auto* label = l->getComponent<Label>()) label->setText(text);
}

void NoticeToast::Install() {
    ChannelService::alertPresenter = [](const std::string& text) { Show(text); };
}

}  // namespace mc
