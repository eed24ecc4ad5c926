/*
 * Copies a level entry deeply, sub-entry and extension included, and works out the template name
 * that plays it, where a non-empty name from the extension wins over the kind's own.
 */
#include "game/board/level/BrickData.h"

const BrickData BrickData::IronBrick(static_cast<int>(BrickType::Iron));

BrickData::BrickData(const BrickData& o)
    : type(o.type),
      x(o.x),
      y(o.y),
      life(o.life),
      sizeX(o.sizeX),
      sizeY(o.sizeY),
      brickColor(o.brickColor),
      triangleType(o.triangleType),
      subBrick(o.subBrick ? std::make_unique<BrickData>(*o.subBrick) : nullptr),
      interfaceEntity(o.interfaceEntity ? o.interfaceEntity->Clone() : nullptr) {}

BrickData& BrickData::operator=(const BrickData& o) {
  if (this != &o) {
    // The copy is complete before the old sub-entry is released, so assigning an entry its own
    // sub-entry works.
    BrickData copy(o);
    *this = std::move(copy);
  }
  return *this;
}

std::string BrickData::BasicString() const { return std::string(EnumName(Type())); }

std::string BrickData::PrefabAsset() const {
  if (interfaceEntity) {
    std::string name = interfaceEntity->PrefabAsset(*this);
    if (!name.empty()) return name;
  }
  return BasicString();
}
