// The content module's entry point: every resource path of the game (sounds, bikes, wheels,
// the city, markers and effects, panel layouts) and the content preview scenes ("CityPreview",
// "BikeLineup"). main calls it once, after the game modules whose components the content uses.
#pragma once

namespace mc {

void registerContentModule();

}  // namespace mc
