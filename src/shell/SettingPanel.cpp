// SettingPanel: music, language, exit and logout entries.
#include "shell/SettingPanel.h"
#include "shell/ExitPanel.h"
#include "shell/LogoutPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/Label.h"
#include "shell/BKMusic.h"
#include "shell/LanguageManager.h"
#include "shell/ShellTexts.h"
#include "shell/UIManager.h"

namespace mc {

// Connects the settings buttons to the music, the interface language and the exit and logout
// panels. Init draws the music buttons from the current state of the music source, then asks the
// channel service whether logout and mail are to be shown; that answer comes through a callback.
// Later clicks change the music or the language and update the display at once.
void SettingPanel::awake() {
    MC_WIRE(node(), closeBtn, musicOffBtn, musicOnBtn, exitBtn, logoutBtn, languageBtn, mailText);
    showMoment = "103";
    hideMoment = "106";
    BasePanel::awake();
}

void SettingPanel::Init() {
    onClick(closeBtn, &SettingPanel::Close);
    onClick(musicOffBtn, &SettingPanel::MusicOff);
    onClick(musicOnBtn, &SettingPanel::MusicOn);
    onClick(exitBtn, &SettingPanel::OpenExit);
    onClick(logoutBtn, &SettingPanel::OpenLogout);
    onClick(languageBtn, &SettingPanel::SwitchLanguage);
    AudioSource* music = BKMusic::instance().bgmSource();
    // With no music source, or a muted one, the state counts as off and the on button is offered.
    showMusicState(music && !music->mute);
    // The channel's answer may arrive after the panel is gone, so the callback holds a handle and
    // gives up when it reads null.
    Handle<SettingPanel> self = this;
    ChannelService::instance().queryChannel([self](const ChannelRecord& r) {
        SettingPanel* p = self.get();
        if (!p) return;
        // The record alone decides whether the entry shows; until the answer comes the button
        // stays as the layout made it.
        if (Button* b = p->logoutBtn.get()) b->node()->setActive(r.showLogout);
        if (Label* l = p->mailText.get()) {
            l->node()->setActive(r.showMail);
            // The prefix is picked when the answer arrives and joined directly to the address, so
            // any space between them would have to be part of the prefix.
            l->setText(LanguageManager::pick("客服邮箱:", "Email:") + r.serviceMail);
        }
    });
}

void SettingPanel::showMusicState(bool on) {
    // The off button shows while the music plays, the on button while it is off.
    if (Button* b = musicOffBtn.get()) b->node()->setActive(on);
    // The exact opposite of the line above, so one of the two buttons is offered at a time: with
    // on = true the off button is active and this one is not.
    if (Button* b = musicOnBtn.get()) b->node()->setActive(!on);
}

void SettingPanel::Close() { UIManager::Instance().HidePanel<SettingPanel>(); }

void SettingPanel::MusicOff() {
    showMusicState(false);
    BKMusic::instance().StopMusic();
}

void SettingPanel::MusicOn() {
    showMusicState(true);
    BKMusic::instance().PlayMusic("Sounds/BGM");
}

void SettingPanel::OpenExit() { UIManager::Instance().ShowPanel<ExitPanel>(); }
void SettingPanel::OpenLogout() { UIManager::Instance().ShowPanel<LogoutPanel>(); }

void SettingPanel::SwitchLanguage() {
    // The language changes before the captions are redrawn; in the other order Localize would
    // still work with the old one.
    LanguageManager::setLanguage(LanguageManager::isChinese() ? Language::English
                                                              : Language::Chinese);
    // Given the whole canvas rather than this panel's node, so other live panels change their
    // captions too.
    ShellTexts::Localize(UIManager::Instance().canvas());
}

}  // namespace mc
