// EventCourses: the course templates of the challenge events, per event and level: their
// checkpoints, the street-show boxes, the parkour course's ramps, decks, swinging hammers,
// moving platforms, no-gravity gap and the fall volumes under it.
#pragma once

namespace mc {

class Node;
struct EventSpec;

class EventCourses {
public:
    static Node* course(const EventSpec& e, int level);
};

}  // namespace mc
