// RewardedVideoOverlay: builds the covering panel in code and shows the playing video's count-down.
#include "platform/services/RewardedVideoOverlay.h"
#include <cmath>
#include <cstdio>
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Operations.h"
#include "platform/render/Draw2D.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenFader.h"

namespace mc {

namespace {
constexpr int kSortOrder = 1000;  // above every panel of the game
constexpr float kFadeSeconds = 0.15f;

// Both anchors sit at the parent's centre, so `at` is an offset from that point: the title at {0,
// 60} and the count-down at {0, -30} keep their places around the middle at any screen size.
Label* addLabel(Node* parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
    Node* n = Node::create(name, parent);
    Label* l = n->addComponent<Label>();
    l->anchorMin = l->anchorMax = {0.5f, 0.5f};
    l->setAnchoredPosition(at);
    l->setSize(size);
    l->fontSize = fontSize;
    l->color = Color::white();
    l->align = TextAlign::Center;
    return l;
}
}  // namespace

// The search goes by component type, not by node name, so a second call returns the overlay
// already found instead of building another.
RewardedVideoOverlay* RewardedVideoOverlay::ensure() {
    if (auto* o = Node::findObjectOfType<RewardedVideoOverlay>()) return o;
    Node* root = Node::create(kNodeName);
    root->setPersistent(true);
    auto* overlay = root->addComponent<RewardedVideoOverlay>();

    // The shared screen fader's cover takes every pointer while the video plays.
    Node* panel =
        ScreenFader::create("videoPanel", Color(0.03f, 0.04f, 0.06f, 0.92f), kSortOrder, root)
            ->node();
    overlay->videoTitle = addLabel(panel, "videoTitle", {0, 60}, {900, 60}, 40)->node();
    overlay->videoCountdown = addLabel(panel, "videoCountdown", {0, -30}, {400, 90}, 72)->node();
    // This is the node that carries the ScreenFader; lateUpdate fetches the fader back from it.
    overlay->videoPanel = panel;
    return overlay;
}

void RewardedVideoOverlay::visitHandles(HandleVisitor& v) {
    v.all(videoPanel, videoTitle, videoCountdown);
}

void RewardedVideoOverlay::declareOperations(Operations& ops) {
    ops.add("SetVideoResult", &RewardedVideoOverlay::SetVideoResult);
}

// Only the two exact lower-case words are accepted; any other text is logged and leaves the
// current setting as it was.
void RewardedVideoOverlay::SetVideoResult(std::string result) {
    ChannelService& channel = ChannelService::instance();
    if (result == "success") {
        channel.videoSucceeds = true;
    } else if (result == "fail") {
        channel.videoSucceeds = false;
    } else {
        Log::info("ChannelService: SetVideoResult takes \"success\" or \"fail\", not \"" + result +
                  "\"");
        return;
    }
    Log::info("ChannelService: rewarded videos now answer " + result);
}

void RewardedVideoOverlay::lateUpdate() {
    const ChannelService& channel = ChannelService::instance();
    const bool playing = channel.pendingVideos() > 0;
    Node* panel = videoPanel.get();
    ScreenFader* fader = panel ? panel->getComponent<ScreenFader>() : nullptr;
    // Leaving before shown_ is updated keeps a change pending until there is a fader to show it.
    if (!fader) return;
    // A fade starts only when the playing state flips, not on each frame. If another video is
    // already waiting when one ends, the count stays above zero and the panel stays up.
    if (playing != shown_) {
        shown_ = playing;
        if (playing)
            fader->fadeIn(kFadeSeconds);
        else
            fader->fadeOut(kFadeSeconds);
    }
    if (!playing) return;
    if (Node* t = videoTitle.get())
        if (auto* l = t->getComponent<Label>())
            l->text = "Rewarded video: " + channel.playingPurpose();
    if (Node* c = videoCountdown.get())
        if (auto* l = c->getComponent<Label>()) {
            // Whole seconds left, rounded up, so the last second reads 1 rather than 0.
            char buf[16];
            // 1.2 seconds left reads 2 and 0.3 reads 1. Taking off 1e-6 first stops a rounding
            // error such as 2.0000001 from reading 3.
            std::snprintf(buf, sizeof buf, "%d",
                          static_cast<int>(std::ceil(channel.playingRemaining() - 1e-6)));
            l->text = buf;
        }
}

}  // namespace mc
