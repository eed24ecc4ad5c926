/*
 * Keeps the queue of coming ball colours for one game and refills it each turn. NewTurn drops the
 * front colour and draws new ones, then AdjustLeftColors replaces those the board no longer
 * offers. Draws made here come from the board's goal colours, passed through a filter fed by
 * historyColors, which holds the colours as they were queued. NewSession must run first, since it
 * supplies the level, the board and the analytic that the turns use.
 */
#include "game/cannon/GameBallSession.h"

#include <algorithm>

#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

namespace {
// Keeps each colour once, so a random pick gives every listed colour the same chance however many
// bricks carry it.
void AddOnce(std::vector<BrickColor>& list, BrickColor c) {
  if (c == BrickColor::None) return;
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// A zombie gives its own colour; a brick holding a zombie gives the held one's, ranked second.
template <class Entry>
void AddCellBrickColor(const Entry& e, std::vector<BrickColor>& first, std::vector<BrickColor>& second);

template <>
void AddCellBrickColor(const ColorBoardBrick& b, std::vector<BrickColor>& first, std::vector<BrickColor>& second) {
  if (LevelDataUtils::IsGoal(b.type)) AddOnce(first, b.color);
  else if (b.hasSubBrick && LevelDataUtils::IsGoal(b.subType)) AddOnce(second, b.subColor);
}

template <>
void AddCellBrickColor(const BrickData& b, std::vector<BrickColor>& first, std::vector<BrickColor>& second) {
  if (LevelDataUtils::IsGoal(b.type)) AddOnce(first, b.brickColor);
  else if (b.subBrick && LevelDataUtils::IsGoal(b.subBrick->type)) AddOnce(second, b.subBrick->brickColor);
}
}  // namespace

void GameBallSession::NewSession(LevelDataPtr level, const IColorBoard* board) {
  levelData = std::move(level);
  brickZone = board;
  brickColorList.clear();
  historyColors.clear();
  // Must exist before NewTurn, which asks it for the opening balls and for later colours.
  ballAnalytic = std::make_unique<NormalBallAnalytic>(board);
  NewTurn();
  AdjustLeftColors();
  allBrickColorsInLevels = GetLevelAllBrickColors();
}

void GameBallSession::NextTurn() {
  NewTurn();
  AdjustLeftColors();
}

void GameBallSession::Add(BrickColor c) {
  brickColorList.push_back(c);
  historyColors.push_back(c);
}

void GameBallSession::NewTurn() {
  // Only a full queue loses its front: with a capacity of 2, [Red, Blue] becomes [Blue] and one
  // colour is then drawn behind it.
  if (static_cast<int>(brickColorList.size()) >= maxCapacity) brickColorList.erase(brickColorList.begin());
  // A Special level skips the opening list, so even its first balls come from the draw below.
  bool special = levelData && levelData->levelType == LevelType::Special;
  if (brickColorList.empty() && !special) {
    std::vector<BrickColor> init;
    if (levelData && !levelData->initBallColors.empty()) init = levelData->initBallColors;
    else if (ballAnalytic) init = ballAnalytic->GetInitBalls(maxCapacity);
    for (BrickColor c : init) {
      if (static_cast<int>(brickColorList.size()) >= maxCapacity) break;
      Add(c);
    }
  }
  if (static_cast<int>(brickColorList.size()) < maxCapacity) {
    if (ballAnalytic) ballAnalytic->NextTurn();
    while (static_cast<int>(brickColorList.size()) < maxCapacity)
      Add(ballAnalytic ? ballAnalytic->GetNextColor() : GetBrickColorWithFilter());
  }
}

void GameBallSession::AdjustLeftColors() {
  auto board = GetBoardBrickColors();
  for (BrickColor& c : brickColorList) {
    if (c == BrickColor::Rainbow) continue;
    // Only the queue entry changes; the history keeps the colour first queued. Rainbow is skipped
    // above because no board colour has to match it.
    if (std::find(board.begin(), board.end(), c) == board.end()) c = GetBrickColorWithFilter();
  }
}

void GameBallSession::TranslateBalls() {
  if (brickColorList.size() < 2) return;
  BrickColor last = brickColorList.back();
  brickColorList.pop_back();
  // Moves the last colour to the front and shifts the others back; with two balls this is a plain
  // swap.
  brickColorList.insert(brickColorList.begin(), last);
}

void GameBallSession::SetRainbowTimeIndex(int index) {
  if (index >= 0 && index < static_cast<int>(brickColorList.size())) brickColorList[index] = BrickColor::Rainbow;
}

std::vector<BrickColor> GameBallSession::GetBoardBrickColors() {
  std::vector<BrickColor> first, second;
  if (brickZone)
    for (const auto& b : brickZone->AllBricks()) AddCellBrickColor(b, first, second);
  // Held colours count only when no goal brick stands in the open. The Green fallback keeps the
  // list from ever being empty, so a draw from it always yields a colour.
  if (!first.empty()) return first;
  if (!second.empty()) return second;
  return {BrickColor::Green};
}

std::vector<BrickColor> GameBallSession::GetLevelAllBrickColors() {
  std::vector<BrickColor> first, second;
  if (levelData)
    for (const auto& b : levelData->bricks) AddCellBrickColor(b, first, second);
  // Unlike the board query, this merges held colours in after the open ones, and it may return an
  // empty list.
  for (BrickColor c : second) AddOnce(first, c);
  return first;
}

BrickColor GameBallSession::CalculationFilterColor() {
  if (historyColors.size() < static_cast<size_t>(maxContinueRepeatNum)) return BrickColor::None;
  // Two equal colours in a row make that colour the one to avoid. Reading two entries back relies
  // on maxContinueRepeatNum being at least 2.
  BrickColor a = historyColors[historyColors.size() - 1], b = historyColors[historyColors.size() - 2];
  return a == b ? a : BrickColor::None;
}

BrickColor GameBallSession::GetRandomColor(std::vector<BrickColor> colors, BrickColor filter) {
  // The filter yields when it would leave nothing: {Red, Blue} without Red gives Blue, but {Red}
  // alone still gives Red. The list is a copy, so erasing leaves the caller's intact.
  if (filter != BrickColor::None && colors.size() > 1) {
    auto it = std::find(colors.begin(), colors.end(), filter);
    if (it != colors.end()) colors.erase(it);
  }
  if (colors.empty()) return BrickColor::None;
  return colors[GameRandom::Range(0, static_cast<int>(colors.size()))];
}

BrickColor GameBallSession::GetBrickColorWithFilter() { return GetRandomColor(GetBoardBrickColors(), CalculationFilterColor()); }

void GameBallSession::GameEnd() {
  // The analytics report of this game's colours goes out here once analytics is wired in.
  historyColors.clear();
}
