/*
 * Copies a zombie's tile record together with the action it owns, and creates the action record
 * for a given kind. The object template name comes from that action.
 */
#include "game/board/level/NormalZombieTileInfo.h"

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/ChangeColorAction.h"
#include "game/board/level/GuardBarActionInfo.h"

// The action is owned through a unique_ptr, so a copy gets its own clone, or null when the source
// has none.
NormalZombieTileInfo::NormalZombieTileInfo(const NormalZombieTileInfo& o)
    : zombieActionType(o.zombieActionType),
      zombieActionBaseInfo(o.zombieActionBaseInfo ? o.zombieActionBaseInfo->Clone() : nullptr) {}

NormalZombieTileInfo& NormalZombieTileInfo::operator=(const NormalZombieTileInfo& o) {
  if (this != &o) {
    zombieActionType = o.zombieActionType;
    zombieActionBaseInfo = o.zombieActionBaseInfo ? o.zombieActionBaseInfo->Clone() : nullptr;
  }
  return *this;
}

std::string NormalZombieTileInfo::PrefabAsset(const BrickData&) const {
  return zombieActionBaseInfo ? zombieActionBaseInfo->PrefabAsset() : "";
}

// Leaves zombieActionType as it was; a caller that wants both in step sets it separately.
void NormalZombieTileInfo::InitActionByType(ZombieActionType actionType) {
  switch (actionType) {
    case ZombieActionType::ChangeColor: zombieActionBaseInfo = std::make_unique<ChangeColorAction>(); break;
    case ZombieActionType::Burrow: zombieActionBaseInfo = std::make_unique<BurrowActionInfo>(); break;
    case ZombieActionType::GuardBar: zombieActionBaseInfo = std::make_unique<GuardBarActionInfo>(); break;
    default: zombieActionBaseInfo.reset(); break;
  }
}
