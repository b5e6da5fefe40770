// EventIconKeeper: the three labels of a marker icon: the event's name, its purpose (a speed
// camera's required speed, an event's goal) and its cash reward. Filled from the marker's
// EventProperties when the icon starts.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class EventProperties;
class WorldLabel;

class EventIconKeeper final : public Component {
    MC_COMPONENT(EventIconKeeper)
public:
    Handle<WorldLabel> eventNameLabel;
    Handle<WorldLabel> eventPurposeLabel;
    Handle<WorldLabel> eventCashLabel;

    // The texts for a marker: the name, purpose and cash lines.
    static std::string nameText(const EventProperties& ep);
    static std::string purposeText(const EventProperties& ep, float requiredSpeed);
    static std::string cashText(const EventProperties& ep);
    // A speed in the player's unit, rounded up: "123 km/h".
    static std::string speedText(float kmh);

    MC_HANDLES(eventNameLabel, eventPurposeLabel, eventCashLabel)
    void start() override;
};

}  // namespace mc
