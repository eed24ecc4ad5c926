#pragma once
#include "engine/core/Math.h"

struct Vec2Int {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

// The play area in world units and the board's cell grid over it.
class GameAreaUtils {
 public:
  static constexpr eng::Vec2 kDefaultLeftBottom{-2.25f, -2.9f};
  static constexpr eng::Vec2 kDefaultSize{4.5f, 6.4f};
  static constexpr float kCannonBelowArea = 0.7f;
  static constexpr float kCannonSlideLimit = 2.15f;

  static inline eng::Vec2 gameAreaLeftBottom = kDefaultLeftBottom;
  static inline eng::Vec2 gameAreaSize = kDefaultSize;
  static inline float m_CellWidth = kDefaultSize.x / 11;
  static inline Vec2Int BoardSize{11, 16};

  // The ground sprite's centre and size fix the area.
  static void Init(eng::Vec2 groundCenter, eng::Vec2 groundSize) {
    gameAreaLeftBottom = groundCenter - groundSize / 2;
    gameAreaSize = groundSize;
  }
  static float cellWidth() { return m_CellWidth; }
  static void SetCellWidth(float w) { m_CellWidth = w; }
  // Cell size for a level of that many columns, and the rows that cover the whole area height.
  static void SetColumns(int columns);
  // Rows the board uses: floor(height / cell) - 1.
  static int BoardRowsFor(int columns);

  static eng::Vec2 down() { return {gameAreaLeftBottom.x + gameAreaSize.x / 2, gameAreaLeftBottom.y}; }
  static eng::Vec2 up() { return {gameAreaLeftBottom.x + gameAreaSize.x / 2, gameAreaLeftBottom.y + gameAreaSize.y}; }
  static eng::Vec2 left() { return {gameAreaLeftBottom.x, gameAreaLeftBottom.y + gameAreaSize.y / 2}; }
  static eng::Vec2 right() { return {gameAreaLeftBottom.x + gameAreaSize.x, gameAreaLeftBottom.y + gameAreaSize.y / 2}; }
  static eng::Vec2 CellCenter(int x, int y) {
    return {gameAreaLeftBottom.x + m_CellWidth * (x + 0.5f), gameAreaLeftBottom.y + m_CellWidth * (y + 0.5f)};
  }
  // Where balls are born: below the middle of the bottom edge.
  static eng::Vec2 BallBirthPoint() { return down() - eng::Vec2{0, kCannonBelowArea}; }

  // Pixels per world unit, and the screen width in world units (through the game camera).
  static float GetCameraMeterScreenPixel();
  static float GetScreenWidthMeter();

  static void Reset() {
    gameAreaLeftBottom = kDefaultLeftBottom;
    gameAreaSize = kDefaultSize;
    SetColumns(11);
  }
};
