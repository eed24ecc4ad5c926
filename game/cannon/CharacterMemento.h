#pragma once
#include <optional>

#include "engine/core/Math.h"

// The cannon at the moment of a shot: the landing point in force and the ball count.
struct CharacterMemento {
  std::optional<eng::Vec2> RecyclingPoint;
  int ballCount = 0;
};
