// ProfileNoticeKeeper: the notice's panel is moved to the end of the canvas's children (drawn
// last) whenever another panel came after it; once it is gone or shows other text, the keeper
// removes itself.
#include "shell/ProfileNoticeKeeper.h"

#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "shell/MsgPanel.h"
#include "shell/UIManager.h"

namespace mc {

void ProfileNoticeKeeper::show(const std::string& text) {
    MsgPanel* panel = UIManager::Instance().ShowPanel<MsgPanel>();
    if (!panel) return;
    panel->setMessage(text);
    Node* n = Node::create("ProfileNoticeKeeper");
    n->setPersistent(true);
    n->addComponent<ProfileNoticeKeeper>()->text = text;
}

void ProfileNoticeKeeper::lateUpdate() {
    auto* panel = dynamic_cast<MsgPanel*>(UIManager::Instance().livePanel(MsgPanel::kTypeName));
    Label* label = panel ? panel->message.get() : nullptr;
    if (!panel || !panel->node()->activeSelf() || !label || label->text != text) {
        destroy(node());
        return;
    }
    Node* n = panel->node();
    if (Node* parent = n->parent(); parent && parent->children().back() != n)
        n->setSiblingIndex(static_cast<int>(parent->children().size()) - 1);
}

}  // namespace mc
