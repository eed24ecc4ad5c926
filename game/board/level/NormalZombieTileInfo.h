#pragma once
#include "game/board/level/InterfaceEntity.h"
#include "game/board/level/ZombieActionBaseInfo.h"
#include "game/board/level/ZombieActionType.h"

// A plain zombie with a special action (guard bar, burrowing, colour change).
class NormalZombieTileInfo : public InterfaceEntity {
 public:
  NormalZombieTileInfo() = default;
  NormalZombieTileInfo(const NormalZombieTileInfo& o);
  NormalZombieTileInfo& operator=(const NormalZombieTileInfo& o);

  std::string PrefabAsset(const BrickData& brickData) const override;
  const char* TypeName() const override { return "NormalZombieTileInfo"; }
  std::unique_ptr<InterfaceEntity> Clone() const override { return std::make_unique<NormalZombieTileInfo>(*this); }
  // Replaces the action with a fresh record of the kind; None (or anything else) clears it.
  void InitActionByType(ZombieActionType actionType);

  ZombieActionType zombieActionType = ZombieActionType::None;
  std::unique_ptr<ZombieActionBaseInfo> zombieActionBaseInfo;
};
