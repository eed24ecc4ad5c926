#pragma once
#include <deque>
#include <vector>

#include "game/cannon/IColorBoard.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"

// Plans the coming turns' colours around the lowest row of zombies marching on the cannon.
class NormalBallAnalytic {
 public:
  explicit NormalBallAnalytic(const IColorBoard* board) : brickZone(board) {}

  const IColorBoard* brickZone = nullptr;
  BrickColor controlColor = BrickColor::None;
  std::deque<BrickColor> controlColors;

  void NextTurn();
  BrickColor GetNextColor();
  std::vector<BrickColor> GetInitBalls(int capacity);

  // Colours of the control row (the lowest row from row 1 holding a zombie) and its distance to row 1.
  std::vector<BrickColor> GetMinRowBricks(int& controlStep, bool needDistinct) const;
  static BrickColor GetMaxNumColor(const std::vector<BrickColor>& colors, int& brickNumInRow);
  static int GetControlStep(int n) { return n >= 5 ? 3 : (n < 3 ? 1 : 2); }
  void ReSelectedControlColor();
  void RegisterControlColors(BrickColor color, int step, int num);
};
