#pragma once

// The cannon's state; carried by CHARACTER_BALLS_FALL_DOWN at the end of a volley.
enum class ECharacterState : int {
  None = 0,       // ready: may aim and fire
  Hit = 1,        // firing the volley
  WaitTurn = 2,   // every ball fired (or recall started); waiting for them to come back
  Interrupt = 3,  // volley cleared without a turn end (leaving the game)
  Lock = 4,       // colour swap animation running
};
