// TuningStanceSetter: the stance editor's camber and ride-height sliders; while the editor is
// open it hands their values to the bike every frame so the stance shows before it is bought.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;
class Slider;

class TuningStanceSetter final : public Component {
    MC_COMPONENT(TuningStanceSetter)
public:
    Handle<MainGarageManager> mgm;
    Handle<Slider> heightSlider;
    Handle<Slider> camberSlider;
    float camberValue = 0;
    float heightValue = 0;
    float camberMultiplier = 15;
    MC_HANDLES(mgm, heightSlider, camberSlider)

    // Sliders from the shown bike's front wheel.
    void UpdateSliders();
    void update() override;
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
