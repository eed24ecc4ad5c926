#pragma once
#include "game/flow/memento/MementoBase.h"

// The score at a shot, and the coins this game had won by then (a coin monster killed by the shot
// gives its coin back with the withdraw; coins won before it stay).
class ScoreMemento : public MementoBase {
 public:
  int score = 0;
  int coins = 0;
};
