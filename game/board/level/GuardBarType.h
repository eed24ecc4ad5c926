#pragma once
#include "game/framework/EnumInfo.h"

// The side of a zombie its guard bar covers.
enum class GuardBarType : int { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

template <>
struct EnumInfo<GuardBarType> {
  using E = GuardBarType;
  static constexpr std::array<std::pair<E, std::string_view>, 5> members{
      {{E::None, "None"}, {E::Top, "Top"}, {E::Right, "Right"}, {E::Bottom, "Bottom"}, {E::Left, "Left"}}};
};
