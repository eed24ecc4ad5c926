#pragma once

// What the end of a numbered level does to the player's progress, done where the game-end dialog
// will do it: a win unlocks the next level (or marks the bonus finished) and credits the coins of the
// game to the wallet. The game-end dialog calls it in the window; without dialogs the mode runner
// calls it as the game ends.
class LevelEndSettlement {
 public:
  // The level number just won; 0 when the last game ended otherwise.
  static inline int wonLevel = 0;

  // Once per game: a second end shown for the same game settles nothing.
  static void Settle(bool win);
  static void NewGame() { settled_ = false; }
  // The end of this game is only looked at (the dialog preview): it settles nothing.
  static void LookOnly() {
    settled_ = true;
    wonLevel = 0;
  }
  // A restart after a win plays the level that was won again (also the last level, whose win does not
  // move the selection, and a bonus level's number, whose win does not either).
  static void SelectWonLevelAgain();

 private:
  static inline bool settled_ = false;
};
