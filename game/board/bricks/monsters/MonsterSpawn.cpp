/*
 * Puts new bricks on a board already in play: both makers write the target cell into their own
 * copy of the entry, let the zone create the brick, refresh the sort layers only if one was made,
 * and otherwise hand back null. Only Spawn reports to the level's goals.
 */
#include "game/board/bricks/monsters/MonsterSpawn.h"

#include "game/board/BrickZone.h"
#include "game/board/level/GoalCollectionInfo.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/cannon/GameBallSession.h"

BrickBase* MonsterSpawn::Spawn(BrickZone& zone, BrickData entry, int x, int y) {
  entry.x = x;
  entry.y = y;
  BrickBase* made = zone.CreateSingleBrick(entry, x, y);
  if (!made) return nullptr;
  zone.ResetSortLayer();
  if (LevelDataUtils::IsGoal(made->Type))
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GoalCollection,
                                            GoalCollectionInfo{made->Type, -1});
  return made;
}

BrickColor MonsterSpawn::RandomBoardColor() {
  const std::vector<BrickColor> colors = GameBallSession::GetBoardBrickColors();
  if (colors.empty()) return BrickColor::Green;
  // Range leaves out its upper bound: with 3 colours the index is 0, 1 or 2.
  return colors[GameRandom::Range(0, static_cast<int>(colors.size()))];
}

BrickBase* MonsterSpawn::Release(BrickZone& zone, const BrickData& sub, int x, int y) {
  BrickData entry = sub;
  if (entry.brickColor == BrickColor::None) entry.brickColor = RandomBoardColor();
  entry.x = x;
  entry.y = y;
  BrickBase* made = zone.CreateSingleBrick(entry, x, y);
  if (made) zone.ResetSortLayer();
  return made;
}
