// RewardedVideoOverlay: the face of the local channel service, on the persistent node
// "ChannelService". While a rewarded video plays it covers the screen (taking every pointer) with
// what the video is for and a count-down; it also carries the service's script operations.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace mc {

class Label;

class RewardedVideoOverlay final : public Component {
    MC_COMPONENT(RewardedVideoOverlay)
public:
    static constexpr const char* kNodeName = "ChannelService";

    Handle<Node> videoPanel;  // the covering panel, shown while a video plays
    Handle<Node> videoTitle;
    Handle<Node> videoCountdown;

    // The overlay node, made (persistent, panel hidden) when it does not exist yet.
    static RewardedVideoOverlay* ensure();

    void lateUpdate() override;
    void declareOperations(Operations& ops) override;
    void visitHandles(HandleVisitor& v) override;

    // "success" or "fail": what the next rewarded videos answer.
    void SetVideoResult(std::string result);

private:
    bool shown_ = false;
};

}  // namespace mc
