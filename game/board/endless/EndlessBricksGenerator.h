#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/board/endless/EndlessBoardState.h"
#include "game/board/level/BrickData.h"
#include "game/board/level/LevelData.h"
#include "game/framework/OrderedMap.h"

// Builds the rows of the endless mode: a handful of common bricks, usually a ball pickup, exactly one
// special brick and now and then a coin monster, scattered over random columns, with lives that grow
// with the number of rows the board has moved. Every draw comes from GameRandom, so a seed replays
// the same rows.
class EndlessBricksGenerator {
 public:
  // Kind -> weight, walked in insertion order by the weighted choice.
  using TypesDic = OrderedMap<BrickType, int>;

  EndlessBricksGenerator();

  // One row. initY > 0: the opening row, placed at row initY with step-0 lives (the first row of the
  // 11 x 14 endless level sits at 13). initY <= 0: the next top row of the running board.
  std::vector<BrickData> NewRandomBricksData(const LevelData& levelData, int initY);
  std::vector<BrickData> NewRandomBricksData(const LevelData& levelData, int initY, const EndlessBoardState& board);

  std::vector<BrickData> AddCommonTypeBricks(int width);
  std::vector<BrickData> AddBallTypeBricks(int width);
  std::vector<BrickData> AddPropsTypeBricks(int width);
  std::vector<BrickData> AddRewardsTypeBricks(int width);
  std::vector<BrickData> AddRandomBricks(const TypesDic& typesDic, int count);
  // Drops random entries until at most maxWidth remain. The row's special brick is dropped last, so a
  // narrow board still gets its one special.
  void RemoveExceptionBricks(std::vector<BrickData>& newBricks, int maxWidth);
  // r in [0, total); the first kind whose running sum exceeds r (the first kind when none does;
  // None for an empty table).
  static BrickType RandomBrickType(const TypesDic& typesRateDic);

  static int RandomLife(BrickType brickType, int step);
  static int RandomLifeForCommon(int step);
  static int RandomLifeForAddBall(int step);
  static int RandomLifeForCoin(int step);
  // Centre of the common life at turn x = step + 1: (0.001 x + 1.1) x, rounded half to even. Worked
  // out exactly on integers so no step lands on the wrong side of a half.
  static int BaseLife(int x);

  // The running board; without one the row goes on top of levelData.height rows that never moved.
  std::function<EndlessBoardState()> boardState;

  TypesDic commonTypesDic;
  TypesDic addBallTypesDic;
  TypesDic propsTypesDic;
  TypesDic rewardsTypesDic;

 private:
  // Generated triangles get an orientation, which the triangle brick needs to be drawn and hit.
  static void AddTriangleInfo(BrickData& entry);
};
