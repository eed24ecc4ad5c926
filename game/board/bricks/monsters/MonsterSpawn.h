#pragma once
#include "game/board/level/BrickColor.h"

class BrickBase;
class BrickZone;
struct BrickData;

// Bricks that appear on the board during a game: summoned zombies and what a treasure turns into.
class MonsterSpawn {
 public:
  // Makes the entry in cell (x, y). A goal brick that was not on the level at its start adds one to
  // its goal (the goal's progress steps back by one), so its death later counts it exactly once.
  // Bricks released from boxes are not made here: the level's goals counted them from the start.
  static BrickBase* Spawn(BrickZone& zone, BrickData entry, int x, int y);
  // A random colour among the bricks now on the board.
  static BrickColor RandomBoardColor();
  // The sub-entry a box releases in its cell: a colourless one takes a colour of the board.
  static BrickBase* Release(BrickZone& zone, const BrickData& sub, int x, int y);
};
