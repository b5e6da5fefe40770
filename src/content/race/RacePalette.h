// RacePalette: the colours of the circuit and its surroundings.
#pragma once
#include "platform/core/Color.h"

namespace mc::racepalette {

// Holds the shared colours for the circuit's ground, track edges, barriers, structures and trees.
// Components are red, green, blue and alpha from 0 to 1, and alpha is 1 throughout. Each constant
// is inline, so the source files that include the header share one object, and a change here
// reaches all of its users once they are rebuilt.
inline const Color kGrass{0.36f, 0.58f, 0.27f, 1};
inline const Color kGrassDark{0.30f, 0.50f, 0.23f, 1};
inline const Color kAsphalt{0.23f, 0.24f, 0.26f, 1};
inline const Color kAsphaltLight{0.34f, 0.35f, 0.37f, 1};
inline const Color kGravel{0.80f, 0.72f, 0.55f, 1};
inline const Color kLine{0.95f, 0.95f, 0.92f, 1};
inline const Color kKerbRed{0.85f, 0.15f, 0.12f, 1};
inline const Color kKerbWhite{0.96f, 0.96f, 0.96f, 1};
inline const Color kBarrier{0.78f, 0.78f, 0.76f, 1};
inline const Color kBarrierBlue{0.15f, 0.32f, 0.70f, 1};
inline const Color kConcrete{0.66f, 0.65f, 0.62f, 1};
inline const Color kFence{0.45f, 0.47f, 0.50f, 1};
inline const Color kTyre{0.08f, 0.08f, 0.09f, 1};
inline const Color kTrunk{0.42f, 0.30f, 0.18f, 1};
inline const Color kLeaves{0.20f, 0.45f, 0.20f, 1};
inline const Color kLeavesLight{0.32f, 0.55f, 0.22f, 1};
inline const Color kRoof{0.88f, 0.88f, 0.90f, 1};
inline const Color kGantry{0.15f, 0.15f, 0.17f, 1};

}  // namespace mc::racepalette
