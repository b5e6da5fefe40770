// CityPreviewScene: the scene "CityPreview": the whole world (all zones shown, off-road placed),
// a sun and a free camera over the city.
#pragma once

namespace mc {

void registerCityPreviewScene();

}  // namespace mc
