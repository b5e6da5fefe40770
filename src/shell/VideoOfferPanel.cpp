// VideoOfferPanel: the wiring shared by the video offers.
#include "shell/VideoOfferPanel.h"
#include "platform/core/NodeWiring.h"

namespace mc {

void VideoOfferPanel::awake() {
    MC_WIRE(node(), noBtn, freeBtn);
    showMoment = "101";
    hideMoment = "106";
    BasePanel::awake();
}

void VideoOfferPanel::Init() {
    onClick(noBtn, &VideoOfferPanel::Close);
    onClick(freeBtn, &VideoOfferPanel::Claim);
}

}  // namespace mc
