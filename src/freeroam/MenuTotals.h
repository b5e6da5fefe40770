// MenuTotals: the distance totals of a drive (ridden, drifted, jumped, in km, and the best jump
// in metres), sampled once a second, and their saving: the per-car totals and the drive record
// (cash, best drift score, drift totals, level points) of the visit.
#pragma once
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Vec.h"

namespace mc {

class MenuTotals final : public MenuPart {
public:
    Vec3 lastCarPosition{};
    Vec3 currentCarPosition{};
    float driveKM = 0;
    float driftKM = 0;
    float jumpKM = 0;
    float startedDriveKM = 0;
    float startedCarDriveKM = 0;
    float startedDriftKM = 0;
    float startedJumpKM = 0;
    float bestJump = 0;  // metres
    // What SaveGame already recorded during this visit (it adds only the rest).
    float savedGameDriftKM = 0;
    int savedGameCash = 0;
    float savedGameLevelPoints = 0;

    // Reads the stored totals of the current car and starts sampling from `carPosition`.
    void begin(Vec3 carPosition);
    Coroutine sampling();
    // The car was put from `from` to `to` (reset, restart zone): what was ridden up to `from`
    // counts, the move itself is no distance ridden.
    void rebase(Vec3 from, Vec3 to);

    // ---- Operations ----
    void UpdateDriveKM();
    void SaveCurrentValues();
    void SaveGame();

private:
    bool baselinesLoaded_ = false;  // the stored totals were read (saving is allowed)
};

}  // namespace mc
