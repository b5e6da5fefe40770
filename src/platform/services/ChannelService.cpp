// ChannelService: logs the channel messages, answers channel queries and rewarded videos.
#include "platform/services/ChannelService.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/RewardedVideoOverlay.h"

namespace mc {

ChannelService& ChannelService::instance() {
    if (auto* s = Engine::instance().service<ChannelService>()) return *s;
    static ChannelService local;
    return local;
}

std::unique_ptr<EngineService> makeChannelService() {
    auto s = std::make_unique<ChannelService>();
    s->installed_ = true;
    // Its node exists from the start, so a script's first step can already set the answer.
    RewardedVideoOverlay::ensure();
    return s;
}

void ChannelService::send(std::string_view message, std::string_view param) {
    std::string line = "ChannelService: " + std::string(message);
    if (!param.empty()) line += " " + std::string(param);
    Log::info(line);
    if (message == kAlert && alertPresenter) alertPresenter(std::string(param));
    if (message == kShowQuit) Application::quit(0);
}

void ChannelService::queryChannel(const RecordCallback& callback) {
    send(kChannelInfo);
    if (callback) callback(record);
}

void ChannelService::showRewardedVideo(std::string_view purpose, VideoCallback callback) {
    send(kShowVideo, purpose);
    const double now = Time::realTimeExact();
    videos_.push_back(
        {now + (installed_ ? videoSeconds : 0.0), std::string(purpose), std::move(callback)});
    // Without a frame loop to wait in, the answer comes at once.
    if (!installed_) {
        answerDue(now);
        return;
    }
    RewardedVideoOverlay::ensure();
}

std::string ChannelService::playingPurpose() const {
    return videos_.empty() ? std::string() : videos_.front().purpose;
}

double ChannelService::playingRemaining() const {
    if (videos_.empty()) return 0;
    const double left = videos_.front().due - Time::realTimeExact();
    return left > 0 ? left : 0;
}

void ChannelService::sceneUnloading() {
    for (auto& v : videos_) Log::info("ChannelService: rewarded video \"" + v.purpose + "\" cancelled");
    videos_.clear();
}

void ChannelService::sceneLoaded() {
    if (installed_) RewardedVideoOverlay::ensure();
}

void ChannelService::afterUpdate() { answerDue(Time::realTimeExact()); }

void ChannelService::answerDue(double now) {
    // Taken out of the list before the callbacks run, so each is answered once even when a
    // callback asks for another video.
    std::vector<PendingVideo> due;
    for (auto it = videos_.begin(); it != videos_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = videos_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& v : due) {
        Log::info("ChannelService: rewarded video \"" + v.purpose + "\" " +
                  (videoSucceeds ? "completed" : "failed"));
        if (v.callback) v.callback(videoSucceeds);
    }
}

void ChannelService::shutdown() { videos_.clear(); }

}  // namespace mc
