// EventMarkers: templates of the event markers and speed cameras (per event and level), the
// marker icons with their labels, the three checkpoint markers and the timer object.
#pragma once
#include <string>
#include "platform/core/Color.h"

namespace mc {

class Node;
struct EventSpec;

class EventMarkers {
public:
    static Color kindColor(const std::string& type);
    static Node* marker(const EventSpec& e, int level);
    static Node* icon(const std::string& type);
    // kind: "TimeTrial", "Parkour" or "DriftExtreme"
    static Node* checkpointMarker(const std::string& kind);
    static Node* timerObject();
};

}  // namespace mc
