#pragma once
#include "game/flow/GameModeTypes.h"
#include "game/ui/dialog/DialogContext.h"

class ChallengeEndDialogContext : public DialogContext {
 public:
  bool win = false;  // a challenge run with every level cleared
  int currentScore = 0;
  int bestScore = 0;
  // Endless or Challenge; None takes the mode being played.
  GameMode gameMode = GameMode::None;
  int stage = 0;      // challenge: the level the run reached
  int bestStage = 0;  // challenge: the highest level any run reached
};
