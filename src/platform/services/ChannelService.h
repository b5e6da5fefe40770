// ChannelService: the local advertising and publishing-channel service. It accepts every
// message the game sends (named moments and requests with an optional text parameter) and logs
// it, answers channel queries with a configured record and answers each rewarded-video request
// exactly once: a short overlay with a count-down (RewardedVideoOverlay, node "ChannelService")
// plays in real time, then the answer is success by default, or failure when configured
// (`SetVideoResult`). A video still playing when its scene ends is cancelled unanswered: the
// scene that asked is gone. There is no network.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/EngineService.h"

namespace mc {

struct ChannelRecord {
    bool showMoreGames = false;
    bool showPrivacyPolicy = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = true;
    bool showSideCard = false;
    std::string serviceMail;
    std::string platform = "desktop";
    std::vector<std::string> entrances;
    int safeAreaSize = 0;  // safe-area inset in pixels
};

class ChannelService final : public EngineService {
public:
    using RecordCallback = std::function<void(const ChannelRecord&)>;
    using VideoCallback = std::function<void(bool success)>;

    // Message names the game sends.
    static constexpr const char* kShowNative = "ADShowNative";
    static constexpr const char* kTestShowNative = "TestADShowNative";
    static constexpr const char* kInterstitial = "TestADInterstitial";
    static constexpr const char* kShowQuit = "ADShowQuit";
    static constexpr const char* kLogout = "onLogout";
    static constexpr const char* kPrivacyPolicy = "YinSiZhengCe";
    static constexpr const char* kMoreGames = "ADShowMoreExciting";
    static constexpr const char* kAlert = "ADShowAlert";
    static constexpr const char* kSideCard = "onShowSideCardView";
    static constexpr const char* kVibrateLong = "onVibrateLong";
    static constexpr const char* kVibrateShort = "onVibrateShort";
    static constexpr const char* kChannelInfo = "onChannelInfo";
    static constexpr const char* kRequestOperate = "onReqOperate";
    static constexpr const char* kShowVideo = "TestADShowVideo";

    ChannelService() = default;
    const char* serviceName() const override { return "channel"; }
    void afterUpdate() override;  // answers the rewarded videos that are due
    void shutdown() override;     // pending videos are dropped unanswered at exit
    void sceneUnloading() override;  // videos of the ending scene are cancelled
    void sceneLoaded() override;     // the overlay node exists in every scene

    // The installed service, else a process-wide local one that answers videos at once.
    static ChannelService& instance();

    // A named moment or request ("ADShowNative" with "101" ...): logged; "ADShowAlert" also shows
    // its text as a short notice and "ADShowQuit" quits the game.
    void send(std::string_view message, std::string_view param = {});
    // "onChannelInfo": the callback receives the configured record right away.
    void queryChannel(const RecordCallback& callback);
    // "TestADShowVideo": the callback runs exactly once, after videoSeconds of real time.
    void showRewardedVideo(std::string_view purpose, VideoCallback callback);
    size_t pendingVideos() const { return videos_.size(); }
    // The video on screen (the first one asked for): its purpose and real seconds left.
    std::string playingPurpose() const;
    double playingRemaining() const;

    ChannelRecord record;
    // Shows the text of "ADShowAlert" as a short notice (installed by the interface layer).
    static inline std::function<void(const std::string&)> alertPresenter;
    bool videoSucceeds = true;
    float videoSeconds = 2.0f;  // real seconds a video plays

private:
    struct PendingVideo {
        double due;
        std::string purpose;
        VideoCallback callback;
    };
    void answerDue(double now);
    bool installed_ = false;
    std::vector<PendingVideo> videos_;
    friend std::unique_ptr<EngineService> makeChannelService();
};

// The service for a run (installed by the drivers).
std::unique_ptr<EngineService> makeChannelService();

}  // namespace mc
