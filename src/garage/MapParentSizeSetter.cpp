// MapParentSizeSetter: card sizes and selection every frame.
#include "garage/MapParentSizeSetter.h"
#include "garage/MainGarageManager.h"

namespace mc {

void MapParentSizeSetter::update() {
    if (MainGarageManager* g = mgm.get()) g->mapStrip.updateSelection();
}

}  // namespace mc
