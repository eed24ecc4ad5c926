/*
 * Derives the cell grid from the play area's size and converts between screen pixels and world
 * units.
 */
#include "game/cannon/GameAreaUtils.h"

#include <cmath>

#include "game/cannon/GameCamera.h"

void GameAreaUtils::SetColumns(int columns) {
  if (columns < 1) columns = 1;
  m_CellWidth = gameAreaSize.x / columns;
  // Over a 4.5 by 6.4 area, 11 columns give 15.64 rows, so 16 here but 14 in BoardRowsFor; the
  // 1e-4 absorbs float error near whole numbers.
  BoardSize = {columns, static_cast<int>(std::ceil(gameAreaSize.y / m_CellWidth - 1e-4f))};
}

int GameAreaUtils::BoardRowsFor(int columns) {
  if (columns < 1) columns = 1;
  float cell = gameAreaSize.x / columns;
  return static_cast<int>(std::floor(gameAreaSize.y / cell + 1e-4f)) - 1;
}

float GameAreaUtils::GetCameraMeterScreenPixel() {
  return GameCamera::ScreenSize().y * 0.5f / GameCamera::OrthographicSize();
}

float GameAreaUtils::GetScreenWidthMeter() { return GameCamera::ScreenSize().x / GetCameraMeterScreenPixel(); }
