#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/level/LevelData.h"
#include "game/flow/memento/MementoBase.h"

// The cannon at the moment of a shot: the landing point in force, the ball count, the balls the
// board had given by then, its life before the shot took its point, and the colours of this volley
// and the next.
struct CharacterMemento : MementoBase {
  std::optional<eng::Vec2> RecyclingPoint;
  int ballCount = 0;
  // Balls won on the board (add-ball badges) so far this game: those won since the shot are taken
  // back, balls from anywhere else (a rewarded video) stay.
  int boardBalls = 0;
  std::vector<BrickColor> colors;
  int life = 0;
};
