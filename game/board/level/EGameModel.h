/*
 * Names the two game models and fixes their codes, so level files may give either form.
 */
#pragma once
#include "game/framework/EnumInfo.h"

enum class EGameModel : int { NorLevel = 1, RandomIronLevel = 2 };

template <>
struct EnumInfo<EGameModel> {
  using E = EGameModel;
  static constexpr std::array<std::pair<E, std::string_view>, 2> members{
      {{E::NorLevel, "NorLevel"}, {E::RandomIronLevel, "RandomIronLevel"}}};
};
