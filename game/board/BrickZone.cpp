#include "game/board/BrickZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/board/LevelGoalTracker.h"
#include "game/board/NullBoardGame.h"
#include "game/board/PlaceholderBrick.h"
#include "game/board/RollArrowGenerator.h"
#include "game/board/bricks/holders/ConveyorGroup.h"
#include "game/flow/GameModeTypes.h"
#include "game/flow/memento/MementoManager.h"
#include "game/framework/SoundHelper.h"

BrickZone::LevelBricks BrickZone::ToLevelBricks(const std::vector<BrickData>& bricks) {
  // The board edits its own copy (rows pushed back); the level keeps its entries.
  LevelBricks rows;
  for (const auto& [y, cols] : LevelDataUtils::TransToDictionary(bricks))
    for (const auto& [x, entry] : cols) rows[y][x] = *entry;
  return rows;
}

IBoardGame& BrickZone::Game() {
  static NullBoardGame none;
  return game_ ? *game_ : none;
}

void BrickZone::Awake() {
  instance_ = this;
  goalTracker = GetComponent<LevelGoalTracker>();
  if (!goalTracker) goalTracker = gameObject()->AddComponent<LevelGoalTracker>();
  conveyorGroup = GetComponent<ConveyorGroup>();
  if (!conveyorGroup) conveyorGroup = gameObject()->AddComponent<ConveyorGroup>();
  eng::GameObject* arrows = eng::GameObject::Create("RollArrows", transform());
  rollArrowGenerator = arrows->AddComponent<RollArrowGenerator>();
}

void BrickZone::OnDestroy() {
  MementoManager::Clear(*this);
  if (instance_ != this) return;
  instance_ = nullptr;
}

bool BrickZone::IsAllBricksCreated() const {
  // Bricks parked by a revive are still to come back.
  return createdLines == static_cast<int>(levelBricks.size()) && reviveBrickDict.empty();
}

// ---------------------------------------------------------------- set-up

void BrickZone::StartNewGame(LevelDataPtr data) {
  if (conveyorGroup) conveyorGroup->Clear();
  ResetBoard(true);
  InitLevelData(std::move(data));
  SetGameInfo();
  CreateEnemy();
  if (rollArrowGenerator) rollArrowGenerator->TryCreateRollArrows();
  if (conveyorGroup) conveyorGroup->NewSession();
  if (goalTracker) goalTracker->Setup(levelData);
}

void BrickZone::InitLevelData(LevelDataPtr data) {
  levelData = std::move(data);
  horCellNum = levelData ? std::max(1, levelData->width) : 1;
  levelBricks = levelData ? ToLevelBricks(levelData->bricks) : LevelBricks{};
}

void BrickZone::SetGameInfo() {
  cellSize_ = gameAreaSize.x / ((horCellNum - 1) * CELL_GAP + horCellNum);
  cellGap = cellSize_;
  // A small tolerance so that an area exactly N cells high counts N rows.
  int rows = static_cast<int>(std::floor(gameAreaSize.y / cellSize_ + 1e-4f));
  boardSizeX = horCellNum;
  boardSizeY = static_cast<int>(std::ceil(gameAreaSize.y / cellGap - 1e-4f));
  verCellNum = std::max(1, rows - 1);  // the highest full row of the area stays outside the grid
  brickCells.assign(verCellNum, std::vector<BrickBase*>(horCellNum, nullptr));
  Game().OnBoardSized(cellSize_, boardSizeX, boardSizeY);
}

void BrickZone::CreateEnemy() {
  for (auto& [row, cols] : levelBricks) {
    if (row >= verCellNum) continue;
    for (auto& [x, entry] : cols) CreateSingleBrick(entry, x, row);
    ++createdLines;
  }
  ResetSortLayer();
}

void BrickZone::ResetBoard(bool isInit) {
  ++gameIndex;
  moveDownStep = reviveTimes = createdLines = 0;
  replayEndStep_ = 0;
  isActive = isInit;
  // Parked bricks are off the grid: hand them back too, or they are lost to the pool.
  for (auto& [b, key] : reviveBrickDict) b->Recycle();
  reviveBrickDict.clear();
  for (int y = 0; y < static_cast<int>(brickCells.size()); ++y) {
    for (int x = 0; x < static_cast<int>(brickCells[y].size()); ++x) {
      BrickBase* b = brickCells[y][x];
      if (b && b->posX == x && b->posY == y) b->Recycle();
    }
  }
  for (auto& row : brickCells) std::fill(row.begin(), row.end(), nullptr);
}

// ---------------------------------------------------------------- making bricks

BrickBase* BrickZone::CreateSingleBrick(const BrickData& info) {
  if (!isActive) return nullptr;
  std::string name = info.PrefabAsset();
  BrickBase* brick = BrickPool::PopObject(name, transform());
  if (!brick) {
    // A kind this game does not make (or a bad entry): the level plays without it.
    std::fprintf(stderr, "BrickZone: no brick template \"%s\"\n", name.c_str());
    return nullptr;
  }
  eng::GameObject* go = brick->gameObject();
  brick->templateName = name;
  brick->inPool = false;
  brick->zone = this;
  go->transform()->SetLocalRotation(0);
  go->transform()->SetLocalScale(cellSize_);
  brick->InitInfo(info);
  return brick;
}

BrickBase* BrickZone::CreateSingleBrick(const BrickData& info, int x, int y) {
  if (!isActive) return nullptr;
  if (!InGrid(x, y)) {
    std::fprintf(stderr, "BrickZone: entry outside the board at %d,%d\n", x, y);
    return nullptr;
  }
  BrickBase* brick = CreateSingleBrick(info);
  if (brick) SetupNewBrick(brick, info, x, y);
  return brick;
}

void BrickZone::SetupNewBrick(BrickBase* brick, const BrickData& info, int x, int y) {
  brick->transform()->SetPosition(GetBrickPos(x, y));
  brick->SetupCharacter(character);
  brick->posX = x;
  brick->posY = y;
  brick->PlayBornAnim();
  // A brick made in an empty holder (a summon, a new row, a snapshot) stands in it: the holder stays.
  auto* holder = dynamic_cast<PlaceholderBrick*>(GetBrick(x, y));
  if (holder && holder != brick && !holder->InSideBrick && !dynamic_cast<PlaceholderBrick*>(brick) &&
      !info.HasMoreSpace()) {
    holder->InSideBrick = brick;
    holder->BrickEnter();
    return;
  }
  SetBoardBrick(brick, x, y);
  if (info.HasMoreSpace()) AppendAssociatedBlocks(info, x, y, brick);
}

void BrickZone::SetBoardBrick(BrickBase* brick, int x, int y) {
  if (InGrid(x, y)) brickCells[y][x] = brick;
}

void BrickZone::AppendAssociatedBlocks(const BrickData& info, int x, int y, BrickBase* brick) {
  auto& cells = brick->AssociatedBricksMut();
  cells.clear();
  int sx = std::max(1, info.sizeX), sy = std::max(1, info.sizeY);
  for (int i = x; i < x + sx; ++i) {
    for (int j = 0; j < sy; ++j) {
      if (i == x && j == 0) continue;
      // Cells above the grid (a big brick arriving at the top) are written once they move in.
      SetBoardBrick(brick, i, y + j);
      cells.push_back({i, y + j});
    }
  }
}

// ---------------------------------------------------------------- lookups

eng::Vec3 BrickZone::GetBrickPos(int x, int y) const {
  return {gameAreaLeftBottom.x + cellSize_ / 2 + cellGap * x, gameAreaLeftBottom.y + cellSize_ / 2 + cellGap * y, 0};
}

BrickBase* BrickZone::GetBrick(int x, int y) const { return InGrid(x, y) ? brickCells[y][x] : nullptr; }

BrickBase* BrickZone::GetBrickWithHolderBrick(int x, int y) const {
  BrickBase* b = GetBrick(x, y);
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(b)) return holder->InSideBrick;
  return b;
}

std::vector<BrickBase*> BrickZone::AllBricks() const {
  std::vector<BrickBase*> out;
  for (int y = 0; y < verCellNum; ++y)
    for (int x = 0; x < horCellNum; ++x)
      if (BrickBase* b = GetBrickWithHolderBrick(x, y))
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
  return out;
}

std::vector<BrickBase*> BrickZone::GetAllActivationBricks() const {
  std::vector<BrickBase*> out;
  for (BrickBase* b : AllBricks())
    if (b->Factions() == BrickFactions::Brick) out.push_back(b);
  return out;
}

std::vector<BrickBase*> BrickZone::GetBricksByType(BrickType type) const {
  std::vector<BrickBase*> out;
  for (BrickBase* b : AllBricks())
    if (b->Type == type) out.push_back(b);
  return out;
}

// ---------------------------------------------------------------- the turn-end move

void BrickZone::MoveDown(bool isCleared) {
  if (!isActive) return;
  bool reachedBottom = DoMoveBricks();
  if (IGameModeRunner* runner = Game().Runner()) {
    runner->OnBricksMoveDown(isCleared);
    runner->CreateNewRow();
  } else {
    CreateNewHor();
  }
  ResetSortLayer();
  CheckGameEnd(reachedBottom);
}

void BrickZone::StandStill() {
  if (!isActive) return;
  for (BrickBase* b : AllBricks())
    if (b->State() != EState::Die) b->AfterStandStill();
}

bool BrickZone::DoMoveBricks() {
  bool reached = false;
  // Bottom up, so lower cells are free before the bricks above them ask.
  for (int y = 0; y < verCellNum; ++y) {
    for (int x = 0; x < horCellNum; ++x) {
      BrickBase* b = GetBrickWithHolderBrick(x, y);
      if (!b || b->posX != x || b->posY != y) continue;
      CellPos target;
      if (b->TryMoveToNextStep(*this, target, false) && MoveDownSingleBrick(b, target) && b->posY <= 0)
        reached = true;
    }
  }
  return reached;
}

void BrickZone::ClearCell(int x, int y) {
  if (InGrid(x, y)) brickCells[y][x] = nullptr;
}

bool BrickZone::MoveDownSingleBrick(BrickBase* brick, CellPos target) {
  CellPos from{brick->posX, brick->posY};
  // A holder going down may send its brick elsewhere, or keep it.
  auto* fromHolder = dynamic_cast<PlaceholderBrick*>(GetBrick(from.x, from.y));
  if (fromHolder && fromHolder->InSideBrick == brick && target.y <= from.y) target = fromHolder->ExitCell(*this, target);
  if (target == from) {
    // Staying put (in a holder at the bottom, or one that keeps it): never out of its cell.
    brick->isMoving = false;
    brick->AfterMoveDown();
    return false;
  }
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(GetBrick(target.x, target.y)))
    holder->InSideBrick = brick;
  else
    SetBoardBrick(brick, target.x, target.y);

  if (auto* holder = dynamic_cast<PlaceholderBrick*>(GetBrick(from.x, from.y))) {
    holder->BrickExit();
    // The holder lets its brick go (a kind may already have sent it elsewhere).
    if (holder->InSideBrick == brick) holder->InSideBrick = nullptr;
  } else if (GetBrick(from.x, from.y) == brick) {
    ClearCell(from.x, from.y);
  }

  // Covered cells: free every old one first, then write the new ones, so a move shorter than the
  // brick never clears a cell it has just taken.
  auto& cells = brick->AssociatedBricksMut();
  int dx = target.x - from.x, dy = target.y - from.y;
  for (auto& c : cells)
    if (GetBrick(c.x, c.y) == brick && !(c.x == target.x && c.y == target.y)) ClearCell(c.x, c.y);
  for (auto& c : cells) {
    c.x += dx;
    c.y += dy;
    SetBoardBrick(brick, c.x, c.y);
  }

  brick->MoveDown(target, [this, brick] {
    if (brick->state == EState::Die) return;
    if (brick->posY <= 0) BrickReachBottom(brick);
    if (auto* holder = dynamic_cast<PlaceholderBrick*>(GetBrick(brick->posX, brick->posY)))
      if (holder->InSideBrick == brick) holder->BrickEnter();
  });
  return true;
}

void BrickZone::BrickReachBottom(BrickBase* brick) {
  IBoardGame& game = Game();
  if (game.CanAttackCharacter()) game.AttackCharacter(1);
  if (IGameModeRunner* runner = game.Runner()) runner->OnBrickReachBottom(brick);
}

// ---------------------------------------------------------------- rows from above

void BrickZone::CreateNewHor() {
  int step = moveDownStep;
  int key = step + verCellNum;
  moveDownStep += 1;
  CreateReviveBrick(key);
  // Keys below the step counter of a revive were created before: only parked bricks come back.
  bool replay = step < replayEndStep_;
  auto it = levelBricks.find(key);
  if (!replay && it != levelBricks.end()) {
    auto row = it->second;  // a copy: pushing back edits the map
    int top = verCellNum - 1;
    for (auto& [x, entry] : row) {
      // An empty holder on the top row takes the new brick in; anything else there holds it back.
      BrickBase* topCell = GetBrick(x, top);
      auto* topHolder = dynamic_cast<PlaceholderBrick*>(topCell);
      if (topCell && !(topHolder && !topHolder->InSideBrick)) {
        int topRow = key;
        for (auto& [r, cols] : levelBricks)
          if (cols.count(x)) topRow = std::max(topRow, r);
        TurnBack(x, key, topRow);
      } else if (BrickBase* b = CreateSingleBrick(entry, x, top)) {
        // Enters from one cell above.
        b->transform()->SetPosition(GetBrickPos(x, top + 1));
        eng::DOMove(b->transform(), GetBrickPos(x, top), kNewRowSlideTime).SetEase(eng::Ease::OutCirc);
      }
    }
    ++createdLines;
  }
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::MoveStepChanged, moveDownStep);
}

void BrickZone::TurnBack(int x, int y, int topRow) {
  for (int r = topRow; r >= y; --r) {
    auto rowIt = levelBricks.find(r);
    if (rowIt == levelBricks.end()) continue;
    auto cell = rowIt->second.find(x);
    if (cell == rowIt->second.end()) continue;
    BrickData entry = cell->second;
    rowIt->second.erase(cell);
    entry.y = r + 1;
    levelBricks[r + 1][x] = entry;
  }
}

void BrickZone::CreateNewRandomRow(const std::vector<BrickData>& newBricks) {
  levelBricks = ToLevelBricks(newBricks);
  CreateNewHor();
}

// ---------------------------------------------------------------- game end

bool BrickZone::CheckGameEnd(bool isReachBottom) {
  CheckWarning();
  IBoardGame& game = Game();
  if (game.GameState() != GameController::State::Run) return false;
  IGameModeRunner* runner = game.Runner();
  bool win = false;
  if (!runner || !runner->CheckGameEnd(isReachBottom, win)) return false;
  game.GameEnd(win);
  Timer::Schedule(kGameOverDelay, [win] {
    if (IGameModeRunner* r = Game().Runner()) r->GameOver(win);
  }, this);
  return true;
}

bool BrickZone::CheckGameEnd() {
  bool bottom = false;
  for (int x = 0; x < horCellNum && !bottom; ++x) bottom = GetBrickWithHolderBrick(x, 0) != nullptr;
  return CheckGameEnd(bottom);
}

void BrickZone::CheckWarning() {
  bool on = false;
  for (int x = 0; x < horCellNum && verCellNum > 1 && !on; ++x) on = GetBrickWithHolderBrick(x, 1) != nullptr;
  warningOn = on;
  Game().Warning(on);
}

void BrickZone::OnBrickDie(BrickBase* brick) {
  if (!isActive) return;
  if (LevelDataUtils::IsGoal(brick->Type))
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GoalCollection,
                                            GoalCollectionInfo{brick->Type, 1});
  ClearBrickData(brick);
  brick->AssociatedBricksMut().clear();
  CheckGameFinish(brick);
}

void BrickZone::ClearBrickData(BrickBase* brick) {
  auto clear = [this, brick](int x, int y) {
    if (!InGrid(x, y)) return;
    BrickBase* there = brickCells[y][x];
    if (auto* holder = dynamic_cast<PlaceholderBrick*>(there); holder && holder != brick) {
      // The holder stays on the board; only its content leaves.
      if (holder->InSideBrick == brick) {
        holder->InSideBrick = nullptr;
        holder->BrickLeft(brick);
      }
      return;
    }
    if (there == brick)
      brickCells[y][x] = nullptr;
    else if (!there)
      std::fprintf(stderr, "%d,%d null\n", x, y);
  };
  clear(brick->posX, brick->posY);
  for (auto& c : brick->AssociatedBricks()) clear(c.x, c.y);
}

void BrickZone::CheckGameFinish(BrickBase* brick) {
  IBoardGame& game = Game();
  if (game.IsBehaviourPlayback() || game.GameState() != GameController::State::Run) return;
  bool cleared = !brick->data.hasSubBrick() && CheckZoneClear();
  bool win = false;
  if (IGameModeRunner* runner = game.Runner()) runner->CheckGameEnd(false, win);
  if (win || (cleared && IsAllBricksCreated())) GameFinish();
}

bool BrickZone::CheckZoneClear() const {
  for (int y = 0; y < verCellNum; ++y)
    for (int x = 0; x < horCellNum; ++x)
      if (BrickBase* b = GetBrickWithHolderBrick(x, y); b && b->mustDie && b->CanEverBeDamaged()) return false;
  return true;
}

void BrickZone::GameFinish() {
  IBoardGame& game = Game();
  game.GameEnd(true);
  if (game.IsCharacterWorking())
    game.StopAllBall();
  else if (IGameModeRunner* runner = game.Runner())
    runner->GameOver(true);
}

// ---------------------------------------------------------------- returning objects

void BrickZone::RecycleBrick(BrickBase* brick) {
  brick->Dispose();
  RecycleBrick(brick->data, brick);
}

void BrickZone::RecycleBrick(const BrickData& brickData, BrickBase* brick) {
  if (brick->inPool) return;  // already back
  brick->KillTweens();
  brick->inPool = true;
  // Back under the name it was taken by (a snapshot may have changed the entry since).
  BrickPool::PushObject(brick->templateName.empty() ? brickData.PrefabAsset() : brick->templateName, brick);
}

// ---------------------------------------------------------------- props, revive, per turn

void BrickZone::BombLine(int line) {
  int counted = 0;
  float lastY = 0;
  for (int y = 0; y < verCellNum && counted < line; ++y) {
    bool died = false;
    for (int x = 0; x < horCellNum; ++x) {
      BrickBase* b = GetBrickWithHolderBrick(x, y);
      if (!b || !b->CanBeAttack()) continue;
      lastY = b->transform()->position().y;
      b->SetValid(false);
      b->OnDie();
      died = true;
    }
    if (died) ++counted;
  }
  if (counted > 0) {
    GameEffectManager::Instance().ShowEliminateLineEffect(eng::Vec3{0, lastY, 0}, cellSize_);
    SoundHelper::BombLineProp();
  }
  CheckGameEnd(false);
}

void BrickZone::OnRevive() {
  IBoardGame& game = Game();
  game.ReviveGame();
  isActive = true;
  reviveTimes += 1;
  if (IGameModeRunner* runner = game.Runner()) runner->Revive();
  game.Warning(false);
  warningOn = false;
  CheckGameEnd(false);
}

void BrickZone::MoveUpRevive() {
  // Bricks still parked from an earlier revive keep their places in the queue.
  DoMoveBricksUp();
  ResetSortLayer();
}

bool BrickZone::IsParked(const BrickBase* brick) const {
  for (auto& [b, key] : reviveBrickDict)
    if (b == brick) return true;
  return false;
}

void BrickZone::DoMoveBricksUp() {
  int before = moveDownStep;
  for (int y = verCellNum - 1; y >= 0; --y) {
    for (int x = horCellNum - 1; x >= 0; --x) {
      BrickBase* b = GetBrickWithHolderBrick(x, y);
      if (!b || !b->CanMoveDown() || IsParked(b)) continue;
      if (y + kReviveRows >= verCellNum || b->posY + kReviveRows >= verCellNum) {
        // Parked until its row comes back from above; a big brick reaching into the top rows comes
        // back with the lowest of them.
        int row = std::max(b->posY, verCellNum - kReviveRows);
        reviveBrickDict.push_back({b, row + moveDownStep});
        ClearBrickData(b);
        b->gameObject()->SetActive(false);
      } else if (b->posX == x && b->posY == y) {
        CellPos target;
        if (b->TryMoveToNextStep(*this, target, true)) MoveDownSingleBrick(b, target);
      }
    }
  }
  moveDownStep -= kReviveRows;
  replayEndStep_ = std::max(replayEndStep_, before);
}

bool BrickZone::CreateReviveBrick(int y) {
  bool any = false;
  std::vector<std::pair<BrickBase*, int>> waiting;
  for (auto& [b, key] : reviveBrickDict) {
    if (key != y) {
      waiting.push_back({b, key});
      continue;
    }
    int top = std::max(0, verCellNum - b->SizeY);
    // A structured binding is captured through a copy: not every compiler captures it directly.
    auto fits = [&, brick = b](int row) {
      for (int i = 0; i < brick->SizeX; ++i)
        for (int j = 0; j < brick->SizeY; ++j)
          if (!InGrid(brick->posX + i, row + j) || GetBrick(brick->posX + i, row + j)) return false;
      return true;
    };
    // Something that does not move may hold the top cell: a small brick comes in just below it.
    int row = top;
    while (row >= 0 && !fits(row) && b->SizeX == 1 && b->SizeY == 1) --row;
    if (row < 0 || !fits(row)) {
      waiting.push_back({b, key + 1});  // no room yet: one row later
      continue;
    }
    top = row;
    b->gameObject()->SetActive(true);
    b->transform()->SetLocalScale(cellSize_);
    b->posY = top;
    b->transform()->SetPosition(GetBrickPos(b->posX, top));
    SetBoardBrick(b, b->posX, top);
    if (b->SizeX > 1 || b->SizeY > 1) {
      BrickData size = b->data;
      size.sizeX = b->SizeX;
      size.sizeY = b->SizeY;
      AppendAssociatedBlocks(size, b->posX, top, b);
    }
    b->PlayBornAnim();
    any = true;
  }
  reviveBrickDict = std::move(waiting);
  return any;
}

void BrickZone::UpdateBricks() {
  for (BrickBase* b : AllBricks()) b->UpdateActions();
}

void BrickZone::ResetSortLayer() {
  for (int y = 0; y < verCellNum; ++y)
    for (int x = 0; x < horCellNum; ++x) {
      BrickBase* cell = GetBrick(x, y);
      if (!cell || cell->posX != x || cell->posY != y) continue;
      cell->AutoSetSortLayer();
      if (auto* holder = dynamic_cast<PlaceholderBrick*>(cell); holder && holder->InSideBrick)
        holder->InSideBrick->AutoSetSortLayer();
    }
}

// ---------------------------------------------------------------- snapshots

std::shared_ptr<BrickZone::BricksMemento> BrickZone::Snapshot() const {
  auto m = std::make_shared<BricksMemento>();
  m->BrickDatas.assign(verCellNum, std::vector<std::shared_ptr<BrickBase::Memento>>(horCellNum));
  for (int y = 0; y < verCellNum; ++y)
    for (int x = 0; x < horCellNum; ++x)
      // One snapshot per brick, at its anchor: a big brick would otherwise come back once per cell.
      if (BrickBase* b = GetBrickWithHolderBrick(x, y);
          b && b->posX == x && b->posY == y && b->State() != EState::Die)
        m->BrickDatas[y][x] = b->CreateMemento();
  if (levelData)
    for (auto& g : levelData->levelGoals) m->goalProgress.push_back(g.targetProgress);
  return m;
}

void BrickZone::PlaceBrick(BrickBase* brick, int x, int y) {
  brick->posX = x;
  brick->posY = y;
  brick->isMoving = false;
  brick->transform()->SetLocalScale(cellSize_);
  brick->transform()->SetPosition(GetBrickPos(x, y));
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(GetBrick(x, y)); holder && holder != brick)
    holder->InSideBrick = brick;
  else
    SetBoardBrick(brick, x, y);
  brick->AssociatedBricksMut().clear();
  if (brick->data.HasMoreSpace()) AppendAssociatedBlocks(brick->data, x, y, brick);
}

void BrickZone::ReturnMemento(const MementoBase& base) {
  const auto* m = dynamic_cast<const BricksMemento*>(&base);
  if (!m) return;
  // Bricks of the shot still dying act on nothing any more: their blasts belong to a shot undone.
  ++gameIndex;
  // The bricks that still live the life the snapshot saw are put back in place; every other brick
  // on the board appeared during the shot (a sub-entry, a spawn, an arrival) and goes again.
  std::vector<std::pair<BrickBase*, const BrickBase::Memento*>> kept;
  auto snapshotOf = [&](const BrickBase* b) -> const BrickBase::Memento* {
    for (const auto& row : m->BrickDatas)
      for (const auto& bm : row)
        if (bm && b->IsSameLife(*bm)) return bm.get();
    return nullptr;
  };
  for (BrickBase* b : AllBricks()) {
    ClearBrickData(b);
    if (b->State() != EState::Die)
      if (const BrickBase::Memento* bm = snapshotOf(b)) {
        kept.push_back({b, bm});
        continue;
      }
    b->AssociatedBricksMut().clear();
    b->Recycle();
  }
  // Bricks of the shot still dying go back to the pool at once: what their deaths would still do
  // (a blast, a badge's balls, the burst and its points) belongs to the shot undone.
  for (const auto& row : m->BrickDatas)
    for (const auto& bm : row)
      if (BrickBase* b = bm ? bm->brick.get() : nullptr; b && b->IsSameLife(*bm) && b->State() == EState::Die) {
        b->KillTweens();
        b->Recycle();
      }
  for (auto& [b, bm] : kept) {
    b->KillTweens();
    b->ReturnMemento(*bm);
    PlaceBrick(b, bm->x, bm->y);
  }
  for (int y = 0; y < static_cast<int>(m->BrickDatas.size()) && y < verCellNum; ++y)
    for (int x = 0; x < static_cast<int>(m->BrickDatas[y].size()) && x < horCellNum; ++x) {
      const auto& bm = m->BrickDatas[y][x];
      if (!bm) continue;
      bool back = false;
      for (auto& k : kept) back = back || k.second == bm.get();
      if (back) continue;
      if (BrickBase* made = CreateSingleBrick(bm->GetBasicData(), x, y)) {
        // A kind's own snapshot state (beyond its entry and life) comes back too.
        made->ReturnMemento(*bm);
      }
    }
  // Goals counted for bricks that are back on the board are counted again when they die.
  if (levelData && m->goalProgress.size() == levelData->levelGoals.size())
    for (size_t i = 0; i < m->goalProgress.size(); ++i) levelData->levelGoals[i].targetProgress = m->goalProgress[i];
  ResetSortLayer();
  CheckWarning();
}
