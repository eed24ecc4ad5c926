#pragma once
#include "game/framework/EnumInfo.h"

// Colour of a brick or a ball. A ball damages a brick of its own colour, any brick when it is
// Rainbow, and a None brick whatever its colour.
enum class BrickColor : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5, Rainbow = 6 };

template <>
struct EnumInfo<BrickColor> {
  using E = BrickColor;
  static constexpr std::array<std::pair<E, std::string_view>, 7> members{{{E::None, "None"},
                                                                          {E::Red, "Red"},
                                                                          {E::Green, "Green"},
                                                                          {E::Blue, "Blue"},
                                                                          {E::Yellow, "Yellow"},
                                                                          {E::Purple, "Purple"},
                                                                          {E::Rainbow, "Rainbow"}}};
};
