// RaceDisplay: ranking and text rules.
#include "racing/RaceDisplay.h"
#include <cmath>

namespace mc {

// Counts the opponents strictly ahead and strictly behind. With d = {500, 520, 480, 470} one is
// ahead and two behind, which gives 2. A tie or a NaN counts on neither side, so the sum falls
// short of 3.
int RaceDisplay::playerPosition(const float d[4]) {
    int ahead = 0, behind = 0;
    for (int k = 1; k < 4; ++k) {
        if (d[k] > d[0]) ++ahead;
        else if (d[0] > d[k]) ++behind;
    }
    if (ahead + behind != 3) return 4;  // a tie with an opponent
    return ahead == 3 ? 4 : ahead + 1;
}

std::string RaceDisplay::ordinal(int position) {
    switch (position) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return "4th";
    }
}

std::string RaceDisplay::finishText(int position) { return "You finished " + ordinal(position) + "."; }

std::string RaceDisplay::paddedSpeed(float kmh) {
    // The finite check comes before the cast because converting NaN or infinity to an integer is
    // undefined. Such values and negative ones read "000", and 7.9 reads "007".
    const long whole = std::isfinite(kmh) && kmh > 0 ? static_cast<long>(std::trunc(kmh)) : 0;
    const std::string digits = std::to_string(whole);
    if (whole < 10) return "00" + digits;
    if (whole < 100) return "0" + digits;
    return digits;
}

}  // namespace mc
