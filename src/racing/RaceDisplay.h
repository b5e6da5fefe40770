// RaceDisplay: the race display's pure rules: the player's position from the four progress
// distances, the finish message, and the speed read-outs.
#pragma once
#include <string>

namespace mc {

class RaceDisplay {
public:
    RaceDisplay() = delete;
    // d[0] is the player's progress, d[1..3] the opponents'. Strict comparisons: any exact tie
    // with an opponent, or any other arrangement than 1st to 3rd, is 4th.
    static int playerPosition(const float d[4]);
    static std::string finishText(int position);  // "You finished 1st." ...
    // Whole km/h padded to three digits ("007", "042", "123").
    static std::string paddedSpeed(float kmh);
    static std::string ordinal(int position);  // "1st", "2nd", "3rd", "4th"
};

}  // namespace mc
