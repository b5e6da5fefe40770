// MsgPanel: shows its text; ok hides the panel.
#include "shell/MsgPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/UIManager.h"

namespace mc {

void MsgPanel::Init() {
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
