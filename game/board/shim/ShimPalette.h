/*
 * Compile-time colours under one namespace, usable in constant expressions and shared by the files
 * that include them. Ice and its highlight pass Hex a second argument; the others leave it at its
 * default.
 */
#pragma once
// Stand-in for the game's palette (same names and values); removed at the merge.
#include "engine/core/Math.h"

namespace Palette {
using eng::Color;
inline constexpr Color Red = Color::Hex(0xFF5A5F);
inline constexpr Color Green = Color::Hex(0x3DDC84);
inline constexpr Color Blue = Color::Hex(0x3D9BFF);
inline constexpr Color Yellow = Color::Hex(0xFFC93C);
inline constexpr Color Purple = Color::Hex(0xA66BFF);
inline constexpr Color Colourless = Color::Hex(0xB8B8C8);
inline constexpr Color Iron = Color::Hex(0x7A8599);
inline constexpr Color IronRivet = Color::Hex(0x566073);
inline constexpr Color Wood = Color::Hex(0xC68642);
inline constexpr Color WoodGrain = Color::Hex(0x9A6530);
inline constexpr Color Ice = Color::Hex(0xBDEBFF, 0.7f);
inline constexpr Color IceHighlight = Color::Hex(0xFFFFFF, 0.85f);
inline constexpr Color Text = Color::Hex(0xFFFFFF);
inline constexpr Color Gold = Color::Hex(0xFFD54A);
inline constexpr Color TextOutline = Color::Hex(0x101226);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Pupil = Color::Hex(0x1B1F3B);
// Indexed 0 to 4, so BrickColours[3] is Yellow. Colourless has no entry, and reordering the list
// changes the colour each index gives.
inline constexpr Color BrickColours[5] = {Red, Green, Blue, Yellow, Purple};
}  // namespace Palette
