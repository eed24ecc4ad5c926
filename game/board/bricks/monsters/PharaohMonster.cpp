/*
 * After each step down, the pharaoh gathers the free cells around it, picks one at random and has
 * MonsterSpawn raise a zombie there. The zombie's life comes from the life stored at InitInfo, so
 * that call has to come first.
 */
#include "game/board/bricks/monsters/PharaohMonster.h"

#include <algorithm>
#include <cmath>

#include "game/board/BrickPainter.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/monsters/MonsterSpawn.h"

int PharaohMonster::SummonLife(int pharaohLife) {
  // nearbyint rounds to nearest with ties to even in the default rounding mode.
  const double half = std::nearbyint(static_cast<double>(pharaohLife) * 0.5);
  // The floor matters for small values: life 1 gives 0.5, which rounds to 0 and is raised to 1,
  // while life 5 gives 2.5 and so 2.
  return static_cast<int>(std::max(1.0, half));
}

void PharaohMonster::InitInfo(const BrickData& info) {
  ZombieBrick::InitInfo(info);
  // Kept apart from the current life, so a pharaoh of 20 worn down to 3 still raises zombies of
  // 10.
  maxLife = info.life;
}

void PharaohMonster::AfterMoveDown() {
  ZombieBrick::AfterMoveDown();
  if (!zone || state == EState::Die) return;
  std::vector<CellPos> free;
  // InGrid is asked first, so cells off the board drop out: at posX 0 the column x = -1 is
  // skipped.
  for (int y = posY - 1; y <= posY + 1; ++y)
    for (int x = posX - 1; x <= posX + 1; ++x)
      if (zone->InGrid(x, y) && !zone->GetBrick(x, y)) free.push_back({x, y});
  if (!free.empty()) {
    const CellPos at = free[GameRandom::Range(0, static_cast<int>(free.size()))];
    BrickData zombie(static_cast<int>(BrickType::Normal), at.x, at.y, SummonLife(maxLife));
    zombie.brickColor = BrickColor::None;  // any ball hurts it
    if (BrickBase* made = MonsterSpawn::Spawn(*zone, std::move(zombie), at.x, at.y))
      GameEffectManager::Instance().ShowEffect("summon_effect", made->transform()->position(), zone->CellSize());
  }
  // Runs even when no cell was free or no zombie was made.
  zone->CheckGameEnd();
}

void PharaohMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // The striped royal headdress falling to both sides of the face, a gold band and a cobra badge.
  eng::GameObject* body = Body();
  BrickPainter::Quad(*brickRender, body, {0, 0.4f}, {0.8f, 0.1f}, Palette::PharaohGold);
  for (float x : {-0.39f, 0.39f}) {
    BrickPainter::Quad(*brickRender, body, {x, 0.12f}, {0.1f, 0.5f}, Palette::PharaohBlue);
    for (int i = 0; i < 3; ++i)
      BrickPainter::Quad(*brickRender, body, {x, 0.28f - 0.16f * static_cast<float>(i)}, {0.1f, 0.05f},
                         Palette::PharaohGold);
  }
  BrickPainter::Circle(*brickRender, body, {0, 0.42f}, 0.12f, Palette::PharaohBlue);
}
