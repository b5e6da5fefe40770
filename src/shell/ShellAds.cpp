// ShellAds: moments, notices and guarded rewarded videos.
#include "shell/ShellAds.h"
#include <memory>
#include <set>
#include <string_view>
#include "platform/services/ChannelService.h"
#include "shell/LanguageManager.h"

namespace mc {

namespace {
// Sends named moments and alerts to the channel service and runs rewarded videos behind a guard
// against repeats. This set, built on first use, holds the reasons that still await an answer:
// Video adds one, the answer erases it, videoPending looks it up and reset clears them all. Videos
// with different reasons do not block each other here.
std::set<std::string>& pending() {
    static std::set<std::string> p;
    return p;
}
}  // namespace

void ShellAds::Moment(const char* code) {
    const std::string_view c(code);
    const bool test = c == "103" || c == "104";
    ChannelService::instance().send(test ? ChannelService::kTestShowNative
                                         : ChannelService::kShowNative,
                                    c);
}

void ShellAds::PauseMoment() {
    Moment("101");
    ChannelService::instance().send(ChannelService::kInterstitial);
}

void ShellAds::Notice(const std::string& chinese, const std::string& english) {
    ChannelService::instance().send(ChannelService::kAlert, LanguageManager::pick(chinese, english));
}

bool ShellAds::videoPending(const std::string& reason) { return pending().count(reason) > 0; }

void ShellAds::reset() { pending().clear(); }

void ShellAds::Video(const std::string& reason, std::function<void()> onSuccess,
                     std::function<void()> onFailure) {
    // insert tests and claims the reason in one step. If "GetPackItem" is already pending, second
    // is false and neither callback of the new request will run.
    if (!pending().insert(reason).second) return;  // a second tap while the video runs
    // Shared because std::function may be copied: all copies of the callback then see one flag,
    // where a plain captured bool would be separate in each.
    auto answered = std::make_shared<bool>(false);
    ChannelService::instance().showRewardedVideo(
        reason, [reason, answered, onSuccess = std::move(onSuccess),
                 onFailure = std::move(onFailure)](bool success) {
            // A repeated answer stops before the erase, which could otherwise release a newer
            // request with the same reason.
            if (*answered) return;
            *answered = true;
            // Released before the callbacks run, so a callback may itself request another video
            // for this reason.
            pending().erase(reason);
            if (success && onSuccess) onSuccess();
            if (!success && onFailure) onFailure();
        });
}

}  // namespace mc
