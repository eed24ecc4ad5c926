#pragma once
#include <string>
#include <vector>

#include "game/board/BoardDeps.h"
#include "game/cannon/BallSpecies.h"
#include "game/flow/GameController.h"

class IGameModeRunner;
class BallBase;

// The game around the board: controller state and game end, the cannon, the score and the mode
// runner. The board and its bricks reach the rest of the game only through this, so a board can run
// with a test stand-in or the real game (installed by whoever assembles the scene).
class IBoardGame {
 public:
  virtual ~IBoardGame() = default;
  virtual GameController::State GameState() const = 0;
  virtual void GameEnd(bool win) = 0;
  virtual void Warning(bool on) = 0;
  virtual IGameModeRunner* Runner() = 0;
  // The cannon can be hurt: the game runs and the cannon has life left.
  virtual bool CanAttackCharacter() const = 0;
  virtual void AttackCharacter(int damage) = 0;
  virtual void ReviveGame() = 0;
  // Balls are out (a volley is flying or coming back).
  virtual bool IsCharacterWorking() const = 0;
  virtual void StopAllBall() = 0;
  // The score of one death; returns the points it was worth.
  virtual int OnBrickDieScore() = 0;
  // The colour of a ball in flight (a brick takes damage only from a matching ball).
  virtual BrickColor BallColor(const BallBase* ball) const = 0;
  // The board has sized its grid for a level (the play area and its ground follow).
  virtual void OnBoardSized(float cellSize, int boardSizeX, int boardSizeY) {}
  // A recorded behaviour is being played back (no game-end checks then).
  virtual bool IsBehaviourPlayback() const { return false; }

  // The cannon stands ready for the next volley: nothing fired, not sliding, not swapping colours.
  virtual bool IsCharacterIdle() const { return !IsCharacterWorking(); }
  // Where the cannon stands (world units).
  virtual eng::Vec2 CannonPosition() const { return {}; }
  // Takes a ball out of flight: it jumps to `to` (one jump of height `jumpPower`, `duration` seconds)
  // and is handed back to the cannon as a returned ball when it lands.
  virtual void DropBall(BallBase* ball, eng::Vec2 to, float jumpPower, float duration) {}

  // One-time brick hints (tutorials): whether the hint is still to be shown, showing it pointing at
  // a world point, closing it, and marking it learnt. Without a tutorial service no hint is due.
  virtual bool NeedBrickGuide(int guideType) const { return false; }
  virtual void ShowBrickGuide(int guideType, const std::string& text, eng::Vec3 at) {}
  virtual void CloseBrickGuide(int guideType) {}
  virtual void CompleteBrickGuide(int guideType) {}

  // What pickups ask of the cannon and its balls (no cannon: nothing happens).
  // Extra balls for the cannon's next shot.
  virtual void AddBallToOffline(int count) {}
  // A ball of the current volley has come home (the landing point is fixed).
  virtual bool HasBallLanded() const { return true; }
  // Where the balls of the last volley came home.
  virtual eng::Vec2 LastLandingPoint() const { return {0, 0}; }
  // A temporary common ball that flies now from `from` along `dir` and counts for the turn end.
  virtual void ShootTempBall(eng::Vec2 from, eng::Vec2 dir) {}
  // Sends a ball in flight on from `at` along `dir`, free to hit whatever it touched before.
  virtual void RedirectBall(BallBase* ball, eng::Vec2 at, eng::Vec2 dir) {}
  // Recolours a ball in flight (it then damages bricks of that colour).
  virtual void SetBallColor(BallBase* ball, BrickColor color) {}
  // Coins won on the board during a game (a coin monster's death), flying from a world point.
  virtual void RewardCoins(int count, eng::Vec3 from) {}

  // The colours of the level's goal bricks (a colour-changing zombie takes one of them); none
  // without a level.
  virtual std::vector<BrickColor> LevelBrickColors() const { return {}; }
  // Shows the cannon's life as it is now on its life bar (a thrown bomb has landed).
  virtual void CharacterApplyStatus() {}
  // What board mechanisms ask of the cannon and its balls (no cannon: nothing happens).
  // Ends a ball's flight as if it had landed where it is: the first of a volley fixes where the
  // cannon goes next.
  virtual void LandBall(BallBase* ball) {}
  // The balls of the coming turn at this place of the colour list are rainbow balls (1: the next).
  virtual void SetRainbowBalls(int index) {}
  // A coming turn fires balls of this species.
  virtual void RegisterBallSpecies(BallSpecies species) {}
};
