#pragma once
#include "engine/core/GameObject.h"

class AimLine;
class BallBatchRenderer;
class BallSpeedAccelerator;
class CInput;
class Character;
class GameAreaAdjust;
class RecyclingBoard;

// Builds the play area under root: ground, walls, the bottom recycling board and the cannon.
class PlayAreaBuilder {
 public:
  struct PlayArea {
    GameAreaAdjust* area = nullptr;
    RecyclingBoard* recyclingBoard = nullptr;
    Character* character = nullptr;
    CInput* input = nullptr;
    BallSpeedAccelerator* accelerator = nullptr;
    BallBatchRenderer* balls = nullptr;
    AimLine* aimLine = nullptr;
    eng::GameObject* leftWall = nullptr;
    eng::GameObject* rightWall = nullptr;
    eng::GameObject* topWall = nullptr;
  };
  static constexpr float kWallThickness = 0.5f;

  static PlayArea Build(eng::GameObject* root);
};
