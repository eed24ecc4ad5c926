#pragma once
#include <memory>
#include <string>

#include "game/board/level/BrickColor.h"
#include "game/board/level/BrickType.h"
#include "game/board/level/InterfaceEntity.h"
#include "game/board/level/TriangleType.h"

// One brick entry of a level. Copies are deep: the sub-entry and the extension are copied too.
struct BrickData {
  BrickData() = default;
  explicit BrickData(int type) : type(type) {}
  BrickData(int type, int x, int y, int life) : type(type), x(x), y(y), life(life) {}
  BrickData(const BrickData& o);
  BrickData& operator=(const BrickData& o);
  BrickData(BrickData&&) noexcept = default;
  BrickData& operator=(BrickData&&) noexcept = default;

  bool HasMoreSpace() const { return sizeX > 1 || sizeY > 1; }
  bool hasSubBrick() const { return subBrick != nullptr; }
  // Cells covered; values below 1 mean one cell.
  int Width() const { return sizeX < 1 ? 1 : sizeX; }
  int Height() const { return sizeY < 1 ? 1 : sizeY; }
  BrickType Type() const { return static_cast<BrickType>(type); }
  // The kind's member name ("" for an unknown code).
  std::string BasicString() const;
  // Name of the object template (and pool) that plays this entry.
  std::string PrefabAsset() const;

  // The shared plain iron entry the iron prop builds its blocks from.
  static const BrickData IronBrick;

  int type = -1;
  int x = 0;
  int y = 0;
  int life = 0;
  int sizeX = 0;
  int sizeY = 0;
  BrickColor brickColor = BrickColor::None;
  TriangleType triangleType = TriangleType::BL;  // read only; the TriangleTileInfo decides
  std::unique_ptr<BrickData> subBrick;  // created in this entry's place when it dies
  std::unique_ptr<InterfaceEntity> interfaceEntity;
};
