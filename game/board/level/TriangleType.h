#pragma once
#include "game/framework/EnumInfo.h"

// The corner holding a triangle's right angle: bottom-left, top-left, top-right, bottom-right.
enum class TriangleType : int { BL = 0, TL = 1, TR = 2, BR = 3 };

template <>
struct EnumInfo<TriangleType> {
  using E = TriangleType;
  static constexpr std::array<std::pair<E, std::string_view>, 4> members{
      {{E::BL, "BL"}, {E::TL, "TL"}, {E::TR, "TR"}, {E::BR, "BR"}}};
};

// One rotation step: BL -> TL -> TR -> BR -> BL.
constexpr TriangleType NextTriangleType(TriangleType t) {
  return static_cast<TriangleType>((static_cast<int>(t) + 1) % 4);
}
