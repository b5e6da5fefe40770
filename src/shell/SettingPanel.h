// SettingPanel: music on and off, the interface language, and the exit (and, where the channel
// allows, logout and mail) entries.
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class Label;

class SettingPanel final : public BasePanel {
    MC_COMPONENT(SettingPanel)
public:
    Handle<Button> closeBtn, musicOffBtn, musicOnBtn, exitBtn, logoutBtn, languageBtn;
    Handle<Label> mailText;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(closeBtn, musicOffBtn, musicOnBtn, exitBtn, logoutBtn, languageBtn, mailText);
    }
    void awake() override;
    void Init() override;
    void Close();
    void MusicOff();
    void MusicOn();
    void OpenExit();
    void OpenLogout();
    // Switches English ↔ Chinese, remembers it and redraws the live panels' captions.
    void SwitchLanguage();

private:
    void showMusicState(bool on);
};

}  // namespace mc
