// Event content: registers the event markers, courses, icons, checkpoint markers and the timer
// object under their resource paths ("Events/...", "TimerObject").
#pragma once
#include <string>
#include <vector>

namespace mc {

void registerEventContent();
const std::vector<std::string>& eventResourcePaths();

}  // namespace mc
