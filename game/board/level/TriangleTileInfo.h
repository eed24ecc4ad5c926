#pragma once
#include "game/board/level/InterfaceEntity.h"
#include "game/board/level/TriangleType.h"

// The orientation a triangle (or iron triangle) is played with.
class TriangleTileInfo : public InterfaceEntity {
 public:
  const char* TypeName() const override { return "TriangleTileInfo"; }
  std::unique_ptr<InterfaceEntity> Clone() const override { return std::make_unique<TriangleTileInfo>(*this); }

  TriangleType triangleType = TriangleType::BL;
};
