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

// ExitPanel: confirms leaving the game ("ADShowQuit").
class ExitPanel final : public BasePanel {
    MC_COMPONENT(ExitPanel)
public:
    Handle<Button> okBtn, closeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(okBtn, closeBtn);
    }
    void awake() override;
    void Init() override;
    void Confirm();
    void Close();
};

// LogoutPanel: confirms logging out of the channel ("onLogout").
class LogoutPanel final : public BasePanel {
    MC_COMPONENT(LogoutPanel)
public:
    Handle<Button> okBtn, closeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(okBtn, closeBtn);
    }
    void awake() override;
    void Init() override;
    void Confirm();
    void Close();
};

}  // namespace mc
