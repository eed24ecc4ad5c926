/*
 * Holds the queue of ball colours as static state, so every caller shares one session. The front
 * of brickColorList is the current colour. NormalBallAnalytic is owned here and calls back into
 * the session for the board's colours and for random picks.
 */
#pragma once
#include <memory>
#include <vector>

#include "game/cannon/IColorBoard.h"
#include "game/cannon/NormalBallAnalytic.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/GameModeTypes.h"

// The colour of this turn's balls and the next turn's, one session per game.
class GameBallSession {
 public:
  static constexpr int maxCapacity = 2;
  static constexpr int maxContinueRepeatNum = 2;

  static inline std::vector<BrickColor> brickColorList;
  static inline std::vector<BrickColor> historyColors;
  static inline std::vector<BrickColor> allBrickColorsInLevels;
  static inline std::unique_ptr<NormalBallAnalytic> ballAnalytic;
  static inline LevelDataPtr levelData;
  // Not owned: this is a plain pointer, so the board must outlive its use here.
  static inline const IColorBoard* brickZone = nullptr;

  static void NewSession(LevelDataPtr level, const IColorBoard* board);
  static void NextTurn();
  // An empty queue reads as None, so callers may ask before the queue holds a colour.
  static BrickColor CurrentColor() { return brickColorList.empty() ? BrickColor::None : brickColorList.front(); }
  static void TranslateBalls();
  static void SetRainbowTimeIndex(int index);
  static std::vector<BrickColor> GetBoardBrickColors();
  static std::vector<BrickColor> GetLevelAllBrickColors();
  static BrickColor CalculationFilterColor();
  static BrickColor GetRandomColor(std::vector<BrickColor> colors, BrickColor filter);
  static BrickColor GetBrickColorWithFilter();
  static void GameEnd();

 private:
  static void NewTurn();
  static void AdjustLeftColors();
  static void Add(BrickColor c);
};
