// TuningStanceSetter: camber and height from the sliders.
#include "garage/TuningStanceSetter.h"
#include "garage/MainGarageManager.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/TheManager.h"

namespace mc {

void TuningStanceSetter::UpdateSliders() {
    // The stored stance of the shown bike, mapped back through the same formulas the sliders
    // write with, so opening and closing the editor never moves the stance.
    MainGarageManager* g = mgm.get();
    const std::string id = g ? g->currentCarID : TheManager::currentCarID;
    const float camber = Prefs::getFloat(id + "CurrentCamberValue");
    const float height = Prefs::getFloat(id + "CurrentSuspensionHeightValue");
    if (Slider* c = camberSlider.get()) c->setValue(safeDiv(camber, camberMultiplier), false);
    if (Slider* h = heightSlider.get()) h->setValue((height - 0.02f) * 5, false);
}

void TuningStanceSetter::update() {
    Slider* c = camberSlider.get();
    Slider* h = heightSlider.get();
    if (!c || !h) return;
    camberValue = c->value() * camberMultiplier;
    heightValue = h->value() / 5 + 0.02f;
    TheManager::SetSuspension(camberValue, heightValue);
    if (MainGarageManager* g = mgm.get()) {
        MainGarageManager::setText(g->camberPercentage,
                                   "% " + std::to_string(roundToInt(c->value() * 100)));
        MainGarageManager::setText(g->heightPercentage,
                                   "% " + std::to_string(roundToInt(h->value() * 100)));
    }
}

void TuningStanceSetter::declareOperations(Operations& ops) {
    ops.add("UpdateSliders", &TuningStanceSetter::UpdateSliders);
}

}  // namespace mc
