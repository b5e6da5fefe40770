// ShellAds: the shell's calls to the advertising and publishing-channel service — named moments,
// notices in the interface language and rewarded videos that pay at most once.
#pragma once
#include <functional>
#include <string>

namespace mc {

class ShellAds {
public:
    // A named moment: "103" and "104" go out as "TestADShowNative", the others as "ADShowNative".
    static void Moment(const char* code);
    // The pause moment: the common moment, then "TestADInterstitial".
    static void PauseMoment();
    // "ADShowAlert" with the Chinese or the English text by interface language.
    static void Notice(const std::string& chinese, const std::string& english);
    // "TestADShowVideo" for `reason`. While a video for the same reason is pending a second
    // request is ignored, and each request's answer runs at most one of the two callbacks once.
    static void Video(const std::string& reason, std::function<void()> onSuccess,
                      std::function<void()> onFailure);
    static bool videoPending(const std::string& reason);
    static void reset();  // tests
};

}  // namespace mc
