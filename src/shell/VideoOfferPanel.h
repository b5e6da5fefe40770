// VideoOfferPanel: base of the shell's rewarded-video offers (a "no" button that closes the panel
// and a "free" button that plays the video for the offer's reward).
#pragma once
#include "shell/BasePanel.h"

namespace mc {

class VideoOfferPanel : public BasePanel {
public:
    Handle<Button> noBtn, freeBtn;
    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(noBtn, freeBtn);
    }
    void awake() override;
    void Init() override;
    void Close() { Hide(); }

protected:
    // The video of the offer, started by the free button.
    virtual void Claim() = 0;
};

}  // namespace mc
