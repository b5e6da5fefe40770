// CityPalette: the world's shared colours (vertex colours of the merged street and zone meshes).
#pragma once
#include "platform/core/Color.h"

namespace mc::palette {

// Compile-time colour constants shared by the mesh builders; being constexpr, they need no
// start-up order and can be used in other constants. Opaque tones are mostly given as hex, the
// see-through ones as float channels with an explicit alpha.
constexpr Color kAsphalt = Color::hex(0x3C3F44);
constexpr Color kAsphaltDark = Color::hex(0x2F3236);
constexpr Color kDirt = Color::hex(0x9B7A52);
constexpr Color kPavement = Color::hex(0xA39E94);
constexpr Color kKerb = Color::hex(0xC4BFB4);
constexpr Color kGrass = Color::hex(0x6FA94E);
constexpr Color kGrassDark = Color::hex(0x4F8A3C);
constexpr Color kPlaza = Color::hex(0xD9CBB0);
constexpr Color kMarkWhite = Color::hex(0xF2F2EC);
constexpr Color kMarkYellow = Color::hex(0xF0C330);
constexpr Color kPole = Color::hex(0x44484F);
constexpr Color kLampHead = Color::hex(0xF6E7B0);
constexpr Color kLampGlow = Color(1.0f, 0.86f, 0.55f, 1);
// An alpha of 0.35 lets the road show through the pool, provided the material blends.
constexpr Color kLightPool = Color(1.0f, 0.82f, 0.5f, 0.35f);
constexpr Color kTrunk = Color::hex(0x7A5434);
constexpr Color kLeaves = Color::hex(0x3F8F46);
constexpr Color kWood = Color::hex(0xA8743F);
constexpr Color kMetal = Color::hex(0x8C949C);
constexpr Color kRed = Color::hex(0xD9412B);
constexpr Color kOrange = Color::hex(0xF28A1E);
// Used for the port slab and ground as well as the airport's control tower, so a change shows in
// all of them.
constexpr Color kConcrete = Color::hex(0xA7A39A);
constexpr Color kSand = Color::hex(0xE0C98F);
constexpr Color kWater = Color(0.16f, 0.42f, 0.62f, 0.85f);
constexpr Color kBoost = Color::hex(0x27C2F2);
constexpr Color kCash = Color::hex(0xF5C542);
constexpr Color kDiamond = Color::hex(0x5EE1F2);

}  // namespace mc::palette
