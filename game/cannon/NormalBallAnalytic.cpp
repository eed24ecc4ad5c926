/*
 * Chooses coming ball colours from the first row, counted from row 1, that holds zombie-family
 * bricks. NextTurn keeps the queued plan while its control colour is still in that row; otherwise
 * the row's most frequent colour becomes the new control colour and a new queue is drawn around
 * it. GetNextColor takes from the front of the queue and falls back to the session's filtered pick
 * once it is empty.
 */
#include "game/cannon/NormalBallAnalytic.h"

#include <algorithm>

#include "game/cannon/GameBallSession.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

std::vector<BrickColor> NormalBallAnalytic::GetMinRowBricks(int& controlStep, bool needDistinct) const {
  int rows = brickZone ? brickZone->RowCount() : 0;
  for (int row = 1; row < rows; ++row) {
    std::vector<BrickColor> colors;
    for (const auto& b : brickZone->BricksInRow(row)) {
      if (!b.zombieFamily) continue;
      if (needDistinct && std::find(colors.begin(), colors.end(), b.color) != colors.end()) continue;
      colors.push_back(b.color);
    }
    if (!colors.empty()) {
      // A zombie first found in row 4 gives a step of 3, one in row 1 gives 0.
      controlStep = row - 1;
      return colors;
    }
  }
  // Without a zombie the whole board's colours stand in for the row, at a fixed distance.
  controlStep = 5;
  return GameBallSession::GetBoardBrickColors();
}

BrickColor NormalBallAnalytic::GetMaxNumColor(const std::vector<BrickColor>& colors, int& brickNumInRow) {
  BrickColor best = BrickColor::None;
  int bestCount = 0;
  for (size_t i = 0; i < colors.size(); ++i) {
    if (std::find(colors.begin(), colors.begin() + i, colors[i]) != colors.begin() + i) continue;  // counted already
    int n = static_cast<int>(std::count(colors.begin(), colors.end(), colors[i]));
    // Strictly greater, so the colour seen first wins a tie: Red, Blue, Blue, Red gives Red with
    // 2.
    if (n > bestCount) {
      bestCount = n;
      best = colors[i];
    }
  }
  brickNumInRow = bestCount;
  return best;
}

void NormalBallAnalytic::NextTurn() {
  int step = 0;
  auto colors = GetMinRowBricks(step, true);
  bool present = std::find(colors.begin(), colors.end(), controlColor) != colors.end();
  if (controlColors.empty() || !present) ReSelectedControlColor();
}

void NormalBallAnalytic::ReSelectedControlColor() {
  int step = 0;
  auto colors = GetMinRowBricks(step, false);
  // Leaving before the clear keeps the old plan when there is no colour to choose from.
  if (colors.empty()) return;
  controlColors.clear();
  int n = 0;
  controlColor = GetMaxNumColor(colors, n);
  RegisterControlColors(controlColor, step, GetControlStep(n));
}

void NormalBallAnalytic::RegisterControlColors(BrickColor color, int step, int num) {
  int k = std::max(1, step);
  auto others = GameBallSession::GetBoardBrickColors();
  // A sole colour is not erased, so the pick in the else branch still has an entry to draw.
  if (others.size() > 1) {
    auto it = std::find(others.begin(), others.end(), color);
    if (it != others.end()) others.erase(it);
  }
  for (; k >= 1; --k) {
    // The chance is the hits still owed over the slots left. With num 2 and step 4 it starts at
    // 2/4; after two misses it is 2/2, which is certain. The last owed hit ends the loop, so the
    // queue may be shorter than step.
    if (GameRandom::Value() <= static_cast<float>(num) / static_cast<float>(k)) {
      controlColors.push_back(color);
      if (num == 1) break;
      --num;
    } else {
      controlColors.push_back(others[GameRandom::Range(0, static_cast<int>(others.size()))]);
    }
  }
}

BrickColor NormalBallAnalytic::GetNextColor() {
  if (controlColors.empty()) return GameBallSession::GetBrickColorWithFilter();
  BrickColor c = controlColors.front();
  controlColors.pop_front();
  return c;
}

std::vector<BrickColor> NormalBallAnalytic::GetInitBalls(int capacity) {
  int step = 0, n = 0;
  BrickColor f = GetMaxNumColor(GetMinRowBricks(step, false), n);
  auto board = GameBallSession::GetBoardBrickColors();
  // The row's most frequent colour is sure of one place, and the shuffle decides which.
  std::vector<BrickColor> out{f};
  for (int i = 1; i < capacity; ++i) out.push_back(GameBallSession::GetRandomColor(board, f));
  CollectionHelper::Shuffle(out);
  return out;
}
