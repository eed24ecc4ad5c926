#pragma once
#include "game/board/BrickZone.h"

// The game a brick died in. What it does once its death animation is over (explode, send planes,
// freeze) lands only on that game's board: a restart during the animation leaves the new game alone.
class DeathMark {
 public:
  void Mark(const BrickZone* zone) { game_ = zone ? zone->gameIndex : -1; }
  bool Current(const BrickZone* zone) const { return zone && zone->gameIndex == game_; }

 private:
  int game_ = -1;
};
