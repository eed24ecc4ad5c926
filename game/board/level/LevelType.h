#pragma once
#include "game/framework/EnumInfo.h"

// Which family a numbered level belongs to; set by the mode runner after loading.
enum class LevelType : int { None = 0, Main = 1, Special = 2, Bonus = 3 };

template <>
struct EnumInfo<LevelType> {
  using E = LevelType;
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::None, "None"}, {E::Main, "Main"}, {E::Special, "Special"}, {E::Bonus, "Bonus"}}};
};
