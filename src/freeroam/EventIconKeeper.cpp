/*
 * Builds the caption lines of an event or speed-camera marker and writes them to the icon's labels
 * once, in start(). The builders are static and read only their arguments and the shared language
 * and unit settings, so EventOverlay uses the same name, purpose and speed texts. Every builder
 * handles the "SpeedCamera" kind first, because a camera shows a required speed and a plain reward
 * where an event shows a goal and prize money.
 */
#include "freeroam/EventIconKeeper.h"
#include <cmath>
#include "freeroam/EventProperties.h"
#include "freeroam/SpeedCameraKeeper.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/render/WorldLabel.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"
#include "shell/ShellTexts.h"

namespace mc {

namespace {
// A kind not listed here is shown as its raw type string.
std::string kindTitle(const std::string& type) {
    if (type == "TimeTrial") return LanguageManager::pick("计时赛", "TIME TRIAL");
    if (type == "Parkour") return LanguageManager::pick("跑酷", "PARKOUR");
    if (type == "StreetShow") return LanguageManager::pick("街头秀", "STREET SHOW");
    if (type == "DriftExtreme") return LanguageManager::pick("极限漂移", "DRIFT EXTREME");
    return type;
}
}  // namespace

std::string EventIconKeeper::nameText(const EventProperties& ep) {
    if (ep.eventType == "SpeedCamera") return LanguageManager::pick("超速摄像头", "SPEED CAMERA");
    // Event names are written in English in the city content; the caption table gives their
    // Chinese names.
    return kindTitle(ep.eventType) + (ep.eventName.empty() ? "" : " · " + ShellTexts::Tr(ep.eventName));
}

std::string EventIconKeeper::purposeText(const EventProperties& ep, float requiredSpeed) {
    if (ep.eventType == "SpeedCamera") return speedText(requiredSpeed);
    // Rounded to the nearest whole second: 89.6 reads "90 s".
    const std::string seconds = std::to_string(static_cast<int>(std::lround(ep.time))) + " s";
    // With time 90, lap 3 gives "3 LAPS · 90 s" and lap 0 gives "SPRINT · 90 s".
    if (ep.eventType == "TimeTrial")
        return ep.lap > 0 ? std::to_string(ep.lap) + LanguageManager::pick(" 圈 · ", " LAPS · ") + seconds
                          : LanguageManager::pick("抵达终点 · ", "SPRINT · ") + seconds;
    if (ep.eventType == "Parkour") return LanguageManager::pick("到达终点", "REACH THE END");
    const std::string points = formatN0(ep.requiredPointsToComplete);
    // Must stay ahead of the plain drift case, which would otherwise match first and add a time
    // limit.
    if (ep.eventType == "DriftExtreme" && ep.driftCheckpointMode)
        return points + LanguageManager::pick(" 漂移分 · 检查点", " DRIFT PTS · CHECKPOINTS");
    if (ep.eventType == "DriftExtreme")
        return points + LanguageManager::pick(" 漂移分 · ", " DRIFT PTS · ") + seconds;
    return points + LanguageManager::pick(" 分 · ", " PTS · ") + seconds;
}

std::string EventIconKeeper::speedText(float kmh) {
    return std::to_string(static_cast<int>(std::ceil(kmh * TheManager::mileMultiplier))) + " " +
           TheManager::currentSpeedUnit;
}

std::string EventIconKeeper::cashText(const EventProperties& ep) {
    // A camera's label is its bare reward; the events' labels read as prize money.
    if (ep.eventType == "SpeedCamera") return formatN0(ep.cashReward);
    return "$" + formatN0(ep.winCash);
}

void EventIconKeeper::start() {
    auto* ep = node()->getComponentInParent<EventProperties>();
    if (!ep) return;
    float required = 0;
    // Stays 0 for markers without a SpeedCameraKeeper; purposeText reads it for cameras only.
    if (auto* keeper = ep->node()->getComponent<SpeedCameraKeeper>()) required = keeper->requiredSpeed;
    if (WorldLabel* l = eventNameLabel.get()) l->setText(nameText(*ep));
    if (WorldLabel* l = eventPurposeLabel.get()) l->setText(purposeText(*ep, required));
    if (WorldLabel* l = eventCashLabel.get()) l->setText(cashText(*ep));
}

}  // namespace mc
