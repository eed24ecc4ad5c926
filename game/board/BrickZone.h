#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardDeps.h"
#include "game/board/BrickBase.h"
#include "game/board/CellPos.h"
#include "game/flow/GameModeTypes.h"
#include "game/flow/memento/IMementoObject.h"

class ConveyorGroup;
class IBoardGame;
class PlaceholderBrick;
class RollArrowGenerator;
class LevelGoalTracker;

// The board: a grid of cells holding bricks. Sizes the grid from the play area and the level width,
// makes bricks from level entries (the start rows, then one row per turn), walks them down at each
// turn end, tracks deaths, goals, the clear condition, the warning row and the bottom row, pulls the
// board back up on revive and clears lines for the bomb-line prop.
class BrickZone : public eng::Component, public IMementoObject {
 public:
  using LevelBricks = std::map<int, std::map<int, BrickData>>;
  static constexpr float CELL_GAP = 0;
  // The revives a game may already have used and still be offered one: four offers per game.
  static constexpr int maxReviveNum = 3;
  static constexpr int kReviveRows = 3;
  static constexpr float kNewRowSlideTime = 0.4f;
  static constexpr float kGameOverDelay = 1.2f;

  // A board snapshot: one brick snapshot per anchor cell.
  struct BricksMemento : MementoBase {
    std::vector<std::vector<std::shared_ptr<BrickBase::Memento>>> BrickDatas;  // [row][column]
    // Goal progress at the snapshot (a brick brought back must not count twice).
    std::vector<int> goalProgress;
  };

  static BrickZone* Instance() { return instance_; }

  // The game around the board; a stand-in that never ends the game when nothing is installed.
  static void SetGame(IBoardGame* game) { game_ = game; }
  static IBoardGame& Game();
  // The board's own, editable copy of a level's entries by row and column.
  static LevelBricks ToLevelBricks(const std::vector<BrickData>& bricks);

  std::vector<std::vector<BrickBase*>> brickCells;  // [row][column]
  int horCellNum = 0;
  int verCellNum = 0;
  float cellGap = 0;
  LevelBricks levelBricks;
  int moveDownStep = 0;
  bool isActive = false;
  int reviveTimes = 0;
  int createdLines = 0;
  // Counts the board's resets and withdrawn shots: a brick still dying from before acts on nothing after.
  int gameIndex = 0;
  // Bricks parked by a revive, with the row key at which each comes back (in parking order).
  std::vector<std::pair<BrickBase*, int>> reviveBrickDict;
  Character* character = nullptr;
  LevelDataPtr levelData;
  // The play area (lower-left corner and size, world units).
  eng::Vec2 gameAreaLeftBottom{-2.25f, -2.9f};
  eng::Vec2 gameAreaSize{4.5f, 6.4f};
  // Board size in cells covering the whole area height (rounded up).
  int boardSizeX = 0, boardSizeY = 0;
  LevelGoalTracker* goalTracker = nullptr;
  // Whether the danger warning is on (last value sent).
  bool warningOn = false;
  // The conveyor belts of this board and the arrows above it.
  ConveyorGroup* conveyorGroup = nullptr;
  RollArrowGenerator* rollArrowGenerator = nullptr;

  float CellSize() const { return cellSize_; }
  bool IsAllBricksCreated() const;

  void Startup(Character* c) { character = c; }
  void StartNewGame(LevelDataPtr data);
  void ResetBoard(bool isInit);
  void InitLevelData(LevelDataPtr data);
  void SetGameInfo();
  void CreateEnemy();

  BrickBase* CreateSingleBrick(const BrickData& info, int x, int y);
  BrickBase* CreateSingleBrick(const BrickData& info);
  void SetupNewBrick(BrickBase* brick, const BrickData& info, int x, int y);
  void SetBoardBrick(BrickBase* brick, int x, int y);
  void AppendAssociatedBlocks(const BrickData& info, int targetX, int targetY, BrickBase* brick);

  eng::Vec3 GetBrickPos(int x, int y) const;
  bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < horCellNum && y < verCellNum; }
  BrickBase* GetBrick(int x, int y) const;
  BrickBase* GetBrickWithHolderBrick(int x, int y) const;

  void MoveDown(bool isCleared);
  // The turn end of a board that does not move: no brick steps, each hears AfterStandStill.
  void StandStill();
  bool DoMoveBricks();
  // False when the brick stays where it is (a holder keeps it).
  bool MoveDownSingleBrick(BrickBase* brick, CellPos target);
  void BrickReachBottom(BrickBase* brick);
  void CreateNewHor();
  void CreateNewRandomRow(const std::vector<BrickData>& newBricks);
  void TurnBack(int x, int y, int topRow);

  bool CheckGameEnd(bool isReachBottom);
  bool CheckGameEnd();
  void CheckWarning();
  void OnBrickDie(BrickBase* brick);
  void CheckGameFinish(BrickBase* brick);
  bool CheckZoneClear() const;
  void GameFinish();

  void RecycleBrick(BrickBase* brick);
  void RecycleBrick(const BrickData& brickData, BrickBase* brick);

  std::vector<BrickBase*> GetAllActivationBricks() const;
  std::vector<BrickBase*> GetBricksByType(BrickType type) const;
  // Every distinct brick in the grid (through placeholders), bottom row first.
  std::vector<BrickBase*> AllBricks() const;

  void BombLine(int line);
  void OnRevive();
  void MoveUpRevive();
  void DoMoveBricksUp();
  bool CreateReviveBrick(int y);
  void UpdateBricks();
  void ResetSortLayer();

  // The board now; a withdraw puts it back: every brick the snapshot saw with its whole entry, cell,
  // life and states, the bricks that appeared since gone again, the goals as they stood.
  std::shared_ptr<BricksMemento> Snapshot() const;
  std::shared_ptr<MementoBase> CreateMemento() override { return Snapshot(); }
  void ReturnMemento(const MementoBase& memento) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ClearBrickData(BrickBase* brick);
  void ClearCell(int x, int y);
  bool IsParked(const BrickBase* brick) const;
  // Puts a brick that lives on into its cell (and the cells it covers), or into the holder there.
  void PlaceBrick(BrickBase* brick, int x, int y);

  static inline BrickZone* instance_ = nullptr;
  static inline IBoardGame* game_ = nullptr;
  float cellSize_ = 0;
  // Step counter value before the last revive rewound it: keys below it were created already.
  int replayEndStep_ = 0;
};
