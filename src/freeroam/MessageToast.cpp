// MessageToast: the message panel as a self-closing notice at the top.
#include "freeroam/MessageToast.h"
#include "platform/core/Node.h"
#include "platform/ui/Widget.h"
#include "shell/MsgPanel.h"
#include "shell/UIManager.h"

namespace mc {

namespace {
// Opens the shell's message panel and lets a component on it restyle the panel and close it after
// a delay. show sets the text and adds the component only if the panel has none, so one panel
// never carries two timers from here. The layout finds its parts by node name and skips those that
// are absent, while the closing timer is set regardless.
constexpr Vec2 kBoxSize{480, 64};
constexpr float kTopMargin = 64;  // below the counters of the top bar

void hide(Node* root, const char* name) {
    if (Node* n = root->findDeep(name)) n->setActive(false);
}
}  // namespace

void MessageToast::show(const std::string& text) {
    MsgPanel* panel = UIManager::Instance().ShowPanel<MsgPanel>();
    if (!panel) return;
    panel->setMessage(text);
    if (!panel->node()->getComponent<MessageToast>()) panel->node()->addComponent<MessageToast>();
}

void MessageToast::start() {
    Node* root = node();
    hide(root, "shade");
    hide(root, "okBtm");
    if (Node* box = root->findDeep("box"))
        if (auto* w = box->getComponent<Widget>()) {
            w->setAnchors({0.5f, 1}, {0.5f, 1});
            // With anchors and pivot both at the top centre, the offset of -64 places the box's
            // upper edge 64 units below the top of its parent.
            w->pivot = {0.5f, 1};
            w->setSize(kBoxSize);
            w->setAnchoredPosition({0, -kTopMargin});
            w->raycastTarget = false;
        }
    if (Node* msg = root->findDeep("message"))
        if (auto* w = msg->getComponent<Widget>()) {
            w->setAnchors({0, 0}, {1, 1});
            w->pivot = {0.5f, 0.5f};
            w->setOffsets({10, 0}, {-10, 0});
        }
    invoke([] { UIManager::Instance().HidePanel<MsgPanel>(); }, seconds, true);
}

}  // namespace mc
