// MsgPanel: shows its text; ok hides the panel.
#include "shell/MsgPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/UIManager.h"

namespace mc {

// Looks up by name any widget not already set, then lets the base class awake; Init binds the ok
// button and setMessage fills the label.
void MsgPanel::awake() {
    if (!message)
        if (Node* n = node()->findDeep("message")) message = n->getComponent<Label>();
    if (!okBtm)
        if (Node* n = node()->findDeep("okBtm")) okBtm = n->getComponent<Button>();
    BasePanel::awake();
}

void MsgPanel::Init() {
    // The listener captures nothing: it hides the panel by type through UIManager.
    if (Button* ok = okBtm.get())
        ok->addClickListener([] {
            PlayButtonSound();
            UIManager::Instance().HidePanel<MsgPanel>();
        });
}

void MsgPanel::setMessage(const std::string& text) {
    if (Label* l = message.get()) l->setText(text);
}

}  // namespace mc
