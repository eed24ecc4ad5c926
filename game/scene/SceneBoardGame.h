/*
 * Lets the board act on the running game through the IBoardGame interface, without knowing the
 * classes that carry out its calls. The class adds no fields of its own, so const here says only
 * that this object is unchanged. Ball pointers are passed through, not owned.
 */
#pragma once
#include "game/board/IBoardGame.h"

// The board's view of the real game: the controller, the director, the cannon, the score and the
// current mode runner.
class SceneBoardGame : public IBoardGame {
 public:
  GameController::State GameState() const override;
  void GameEnd(bool win) override;
  void Warning(bool on) override;
  IGameModeRunner* Runner() override;
  bool CanAttackCharacter() const override;
  void AttackCharacter(int damage) override;
  void ReviveGame() override;
  bool IsCharacterWorking() const override;
  void StopAllBall() override;
  // Changes the score as well as returning it, so call it once for each brick that dies.
  int OnBrickDieScore() override;
  BrickColor BallColor(const BallBase* ball) const override;
  void OnBoardSized(float cellSize, int boardSizeX, int boardSizeY) override;
  bool IsBehaviourPlayback() const override;
  bool IsCharacterIdle() const override;
  eng::Vec2 CannonPosition() const override;
  void DropBall(BallBase* ball, eng::Vec2 to, float jumpPower, float duration) override;
  void AddBallToOffline(int count) override;
  // Also true when there is no cannon.
  bool HasBallLanded() const override;
  eng::Vec2 LastLandingPoint() const override;
  void ShootTempBall(eng::Vec2 from, eng::Vec2 dir) override;
  void RedirectBall(BallBase* ball, eng::Vec2 at, eng::Vec2 dir) override;
  void SetBallColor(BallBase* ball, BrickColor color) override;
  // Counts of zero or less are ignored.
  void RewardCoins(int count, eng::Vec3 from) override;
  std::vector<BrickColor> LevelBrickColors() const override;
  void CharacterApplyStatus() override;
  void LandBall(BallBase* ball) override;
  void SetRainbowBalls(int index) override;
  void RegisterBallSpecies(BallSpecies species) override;
  // The bricks' one-time hints go to the scene's GuideController.
  bool NeedBrickGuide(int guideType) const override;
  // Does nothing when NeedBrickGuide answers no for the same code.
  void ShowBrickGuide(int guideType, const std::string& text, eng::Vec3 at) override;
  void CloseBrickGuide(int guideType) override;
  void CompleteBrickGuide(int guideType) override;
};
