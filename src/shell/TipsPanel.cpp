// TipsPanel: reward icon and amount; take runs the callback once.
#include "shell/TipsPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/LanguageManager.h"
#include "shell/ShellTexts.h"
#include "shell/UIManager.h"

namespace mc {

// Presents one reward at a time: an UpdateContext overload fills in either an amount or a name,
// and OnGet runs the stored callback and hides the notice. Only the amount overload sets that
// callback.
void TipsPanel::awake() {
    MC_WIRE(node(), image, countText, getBtn, countCaption);
    showMoment = "101";
    BasePanel::awake();
}

void TipsPanel::Init() { onClick(getBtn, &TipsPanel::OnGet, false); }

void TipsPanel::OnGet() {
    // The callback is taken out and cleared before it runs, so a second click finds nothing to
    // run. Clearing it afterwards would wipe a new callback set during the call.
    auto action = std::move(GetAction);
    GetAction = nullptr;
    if (action) action();
    ChannelService::instance().send(ChannelService::kVibrateShort);
    UIManager::Instance().HidePanel<TipsPanel>();
    PlayButtonSound();
}

void TipsPanel::UpdateContext(int type, int count, std::function<void()> cellBack) {
    GetAction = std::move(cellBack);
    if (Label* l = countText.get()) l->setText(std::to_string(count));
    if (Label* c = countCaption.get()) c->node()->setActive(false);
    // Type 2 picks the second sprite; every other type falls back to the first.
    const size_t index = type == 2 ? 1 : 0;
    if (Image* i = image.get(); i && index < sprites.size()) {
        i->setSprite(sprites[index]);
        i->setNativeSize();
    }
}

void TipsPanel::UpdateContext(const std::string& name, const std::string& icon) {
    if (Label* l = countText.get()) l->setText(name);
    if (Label* c = countCaption.get()) {
        // The caption stays empty, and is hidden, in the Chinese interface or when the dictionary
        // has no entry for the name.
        const std::string english = LanguageManager::isChinese() ? "" : ShellTexts::EnglishOf(name);
        c->setText(english);
        c->node()->setActive(!english.empty());
    }
    if (Image* i = image.get()) i->setSprite(icon);
}

}  // namespace mc
