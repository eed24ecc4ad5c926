#pragma once
// Temporary stand-in for the game's palette; removed at the merge.
#include "engine/core/Math.h"

namespace Palette {
constexpr eng::Color Red = eng::Color::Hex(0xFF5A5F);
constexpr eng::Color Green = eng::Color::Hex(0x3DDC84);
constexpr eng::Color Blue = eng::Color::Hex(0x3D9BFF);
constexpr eng::Color Yellow = eng::Color::Hex(0xFFC93C);
constexpr eng::Color Purple = eng::Color::Hex(0xA66BFF);
constexpr eng::Color Colourless = eng::Color::Hex(0xB8B8C8);
constexpr eng::Color Iron = eng::Color::Hex(0x7A8599);
constexpr eng::Color Wood = eng::Color::Hex(0xC68642);
constexpr eng::Color Ice = eng::Color::Hex(0xBDEBFF, 0.7f);
constexpr eng::Color Text = eng::Color::Hex(0xFFFFFF);
}  // namespace Palette
