// MenuTotals: distance sampling and the saving of the totals and of the drive record.
#include "freeroam/MenuTotals.h"
#include <string>
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

// Adds up straight-line steps between sampled car positions and writes the results to Prefs in two
// ways. The stored values are read once as baselines, and SaveCurrentValues writes baseline plus
// this visit's distance, so repeating it counts nothing twice. SaveGame instead adds to what is
// stored and keeps in the savedGame fields what it has already added. The start position must be
// set before sampling runs, or the first step would be measured from the origin.
void MenuTotals::begin(Vec3 carPosition) {
    const std::string& id = TheManager::currentCarID;
    bestJump = Prefs::getFloat(id + "BestJump");
    startedDriveKM = Prefs::getFloat("DriveKM");
    startedCarDriveKM = Prefs::getFloat(id + "TotalDrive");
    startedDriftKM = Prefs::getFloat(id + "TotalDrift");
    startedJumpKM = Prefs::getFloat(id + "TotalJump");
    baselinesLoaded_ = true;
    lastCarPosition = currentCarPosition = carPosition;
}

Coroutine MenuTotals::sampling() {
    for (;;) {
        UpdateDriveKM();
        co_await seconds(1.0f);
    }
}

// Closes the old stretch before moving the sample point: with the last sample 50 m behind `from`,
// 0.05 km is added, and the next sample measures from `to`.
void MenuTotals::rebase(Vec3 from, Vec3 to) {
    driveKM += distance(from, lastCarPosition) / 1000.0f;
    lastCarPosition = currentCarPosition = to;
}

void MenuTotals::UpdateDriveKM() {
    VehicleController* vc = owner().drvController.get();
    if (!vc) return;
    currentCarPosition = vc->transform().position();
    driveKM += distance(currentCarPosition, lastCarPosition) / 1000.0f;
    lastCarPosition = currentCarPosition;
}

void MenuTotals::SaveCurrentValues() {
    // Before the baselines are read a save would overwrite the stored totals with this visit's.
    if (!baselinesLoaded_) return;
    const std::string& id = TheManager::currentCarID;
    Prefs::setFloat("DriveKM", startedDriveKM + driveKM);
    Prefs::setFloat(id + "TotalDrive", startedCarDriveKM + driveKM);
    Prefs::setFloat(id + "TotalDrift", startedDriftKM + driftKM);
    Prefs::setFloat(id + "TotalJump", startedJumpKM + jumpKM);
}

void MenuTotals::SaveGame() {
    // Runs at every exit of the scene; it adds only what this visit has not added yet.
    const MenuScoring& s = owner().scoring;
    const std::string map = TheManager::currentMapID, car = TheManager::currentCarID;
    // With 500 collected and 300 already saved, only 200 is added; the difference is taken in 64
    // bits so it cannot overflow.
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"),
                                        int64_t(s.totalCollectedCash) - savedGameCash));
    savedGameCash = s.totalCollectedCash;
    for (const std::string& key : {"Map" + map + "BestScore", "Car" + car + "BestScore"})
        if (Prefs::getInt(key) < s.totalDriftScore) Prefs::setInt(key, s.totalDriftScore);
    const float newDriftKM = driftKM - savedGameDriftKM;
    for (const std::string& key : {"Map" + map + "TotalDrift", "Car" + car + "TotalDrift"})
        Prefs::setFloat(key, Prefs::getFloat(key) + newDriftKM);
    savedGameDriftKM = driftKM;
    // Both divisions drop the remainder: 1250 cash and 3999 drift score give 125 + 39 = 164
    // points. Working from the running totals lets those remainders count in a later save.
    const float points = float(s.totalCollectedCash / 10 + s.totalDriftScore / 100);
    if (points != savedGameLevelPoints) TheManager::AddLevelPoints(points - savedGameLevelPoints);
    savedGameLevelPoints = points;
}

}  // namespace mc
