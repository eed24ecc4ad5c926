/*
 * Ties the zombie action codes to their names, so that Burrow, for example, pairs value 2 with
 * "Burrow".
 */
#pragma once
#include "game/framework/EnumInfo.h"

enum class ZombieActionType : int { None = 0, GuardBar = 1, Burrow = 2, ChangeColor = 3 };

template <>
struct EnumInfo<ZombieActionType> {
  using E = ZombieActionType;
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::None, "None"}, {E::GuardBar, "GuardBar"}, {E::Burrow, "Burrow"}, {E::ChangeColor, "ChangeColor"}}};
};
