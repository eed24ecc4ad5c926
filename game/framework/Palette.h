#pragma once
#include "engine/core/Math.h"

// Every colour of the game. Nothing else in the game spells out a colour value.
namespace Palette {
using eng::Color;

inline constexpr Color Background = Color::Hex(0x1B1F3B);
inline constexpr Color GroundLight = Color::Hex(0x2C3260);
inline constexpr Color GroundDark = Color::Hex(0x262B52);
// The plain strip above the last whole row of cells, under the top of the frame.
inline constexpr Color GroundHeadroom = Color::Hex(0x222748);
inline constexpr Color Wall = Color::Hex(0x3A4178);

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
inline constexpr Color TextDim = Color::Hex(0xAEB3D6);
inline constexpr Color Gold = Color::Hex(0xFFD54A);
inline constexpr Color Danger = Color::Hex(0xFF3B3B);
inline constexpr Color TextOutline = Color::Hex(0x101226);

inline constexpr Color Panel = Color::Hex(0x2C3260);
inline constexpr Color PanelBorder = Color::Hex(0x4A5294);
inline constexpr Color ButtonPrimary = Color::Hex(0x3DDC84);
inline constexpr Color ButtonSecondary = Color::Hex(0x3A4178);
inline constexpr Color Backdrop = Color::Hex(0x000000, 0.6f);

inline constexpr Color CannonBarrel = Color::Hex(0xC9CED8);
inline constexpr Color CannonBase = Color::Hex(0x8D94A6);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Pupil = Color::Hex(0x1B1F3B);

// Pickups and the bricks that act when they die.
inline constexpr Color AddBallFill = Color::Hex(0xFFFFFF);
inline constexpr Color AddBallRing = Color::Hex(0x3DDC84);
inline constexpr Color LaserHousing = Color::Hex(0x4A5294);
inline constexpr Color LaserBeam = Color::Hex(0xFF6BD6);
inline constexpr Color LaserGlow = Color::Hex(0xFF6BD6, 0.3f);
inline constexpr Color ScatterStar = Color::Hex(0xFFD54A);
inline constexpr Color ScatterHalo = Color::Hex(0xFFD54A, 0.25f);
inline constexpr Color Bag = Color::Hex(0x9C7A54);
inline constexpr Color BagTie = Color::Hex(0x5E4630);
inline constexpr Color Box = Color::Hex(0xB07A3C);
inline constexpr Color BoxStrap = Color::Hex(0x7A5226);
inline constexpr Color Cure = Color::Hex(0x2FB8A8);
inline constexpr Color CureCross = Color::Hex(0xFFFFFF);
inline constexpr Color CureGlow = Color::Hex(0x7DFFB0, 0.28f);

// The five ball and brick colours: red, green, blue, yellow, purple.
inline constexpr Color BrickColours[5] = {Red, Green, Blue, Yellow, Purple};
}  // namespace Palette
