// TheManager: experience points weighted by the current car, the league ladder and the
// customisation prices scaled by the car level.
#include "platform/core/GameMath.h"
#include "platform/store/Prefs.h"
#include "profile/TheManager.h"

namespace mc {

// Weights earned points by the current car, ranks a cup count through two parallel arrays of 11
// league names and thresholds, which must stay in step, and scales prices by car level.
const char* const TheManager::leagues[11] = {"UNRANKED",   "NOVICE",   "ROOKIE", "COMPETITOR",
                                             "CHALLENGER", "RACER",    "PRO",    "SUPERIOR",
                                             "MASTER",     "CHAMPION", "LEGEND"};
const int TheManager::requiredCups[11] = {0, 5, 50, 200, 500, 1200, 2000, 3100, 4500, 6000, 7900};

float TheManager::currentLevelPointMultiplier() {
    // Attraction works as a percentage on top: a multiplier of 2 and an attraction of 25 give 2 *
    // 125 / 100 = 2.5.
    return currentCarPointMultiplier() * (currentCarAttraction() + 100.0f) / 100.0f;
}

void TheManager::AddLevelPoints(float levelPoint) {
    const std::string key = currentPlayerName + "LevelPoint";
    Prefs::setInt(key, saturatingAdd(Prefs::getInt(key),
                                     roundToInt(currentLevelPointMultiplier() * levelPoint)));
}

std::string TheManager::currentLeague(int cup) {
    const char* league = leagues[0];
    // Relies on ascending thresholds, since the last one reached wins: 499 cups give COMPETITOR
    // (200), 500 give CHALLENGER.
    for (int i = 0; i < 11; ++i)
        if (requiredCups[i] <= cup) league = leagues[i];
    return league;
}

int TheManager::currentEventLevel(std::string_view league) {
    for (int i = 0; i < 11; ++i)
        if (league == leagues[i]) return i;
    return 0;
}

int TheManager::partPrice(float price) {
    const float level = static_cast<float>(currentCarLevel);
    // The level counts squared here but only once in paintPrice: level 3 and price 100 give 3600
    // against 300.
    return roundToInt(level * level * price * 4.0f);
}

int TheManager::paintPrice(float price) {
    return roundToInt(price * static_cast<float>(currentCarLevel));
}

}  // namespace mc
