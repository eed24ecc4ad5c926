/*
 * Fits the ground to a cell size and tiles it with a pool of items that grows on demand and is
 * reused. Start sets the play area that SetGround later reads, together with the current
 * BoardSize, so both must be in place before SetGround runs.
 */
#include "game/cannon/GameAreaAdjust.h"

#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundItem.h"

void GameAreaAdjust::Awake() { instance_ = this; }

void GameAreaAdjust::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void GameAreaAdjust::Start() {
  if (ground) GameAreaUtils::Init(ground->position(), groundSize);
}

void GameAreaAdjust::SetGround(float cellSize) {
  if (cellSize <= 0 || !ground) return;
  ground->SetLocalScale(cellSize);
  spriteSize = GameAreaUtils::gameAreaSize / cellSize;
  if (ballBirthPoint) ballBirthPoint->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));

  const int C = GameAreaUtils::BoardSize.x, R = GameAreaUtils::BoardSize.y;
  eng::Vec2 origin = GameAreaUtils::gameAreaLeftBottom - eng::Vec2{0.1f, 0.1f} * cellSize;
  size_t used = 0;
  for (int r = 0; r < R; ++r) {
    for (int c = 0; c < C; ++c, ++used) {
      if (used >= groundItems.size()) {
        eng::GameObject* go = eng::GameObject::Create("GroundItem", ground);
        groundItems.push_back(go->AddComponent<GroundItem>());
      }
      GroundItem* item = groundItems[used];
      item->gameObject()->SetActive(true);
      eng::Vec2 center = origin + eng::Vec2{c * cellSize + cellSize / 2, r * cellSize + cellSize / 2};
      item->transform()->SetPosition(eng::Vec3(center));
      // The third argument falls from R * C at the bottom left to 1 at the top right: 176 down to
      // 1 for 11 by 16.
      item->Init(r, c, (R - r) * C - c);
    }
  }
  // A smaller board hides its surplus items, keeping them for a later, larger one.
  for (size_t i = used; i < groundItems.size(); ++i) groundItems[i]->gameObject()->SetActive(false);
}
