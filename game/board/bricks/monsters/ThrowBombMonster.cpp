#include "game/board/bricks/monsters/ThrowBombMonster.h"

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"
#include "game/board/bricks/exploders/BombPainter.h"
#include "game/board/bricks/monsters/ThrownBomb.h"
#include "game/framework/PlayEffectController.h"

namespace {
// The thrown bomb's size against a cell.
constexpr float kBombSize = 0.45f;
}  // namespace

ThrownBomb* ThrowBombMonster::TakeBomb() {
  eng::Transform* board = zone->transform();
  auto* bomb = dynamic_cast<ThrownBomb*>(
      GameEffectManager::Instance().ShowEffect(ThrownBomb::kName, transform()->position(), board, 1.0f));
  if (!bomb) {
    // No effect pool (a bare board): a bomb of its own that goes when it lands.
    bomb = ThrownBomb::Build(nullptr)->GetComponent<ThrownBomb>();
    if (!bomb) return nullptr;
  }
  eng::GameObject* go = bomb->gameObject();
  if (!bomb->recycleCallback) bomb->recycleCallback = [go] { eng::Destroy(go); };
  bomb->isAutoRecycle = false;
  bomb->transform()->SetParent(board, true);
  return bomb;
}

void ThrowBombMonster::AfterMoveDown() {
  BombMonsterBrick::AfterMoveDown();
  Throw();
}

// On a board that stays still (a challenge) the thrower throws at every turn end all the same.
void ThrowBombMonster::AfterStandStill() {
  BombMonsterBrick::AfterStandStill();
  Throw();
}

void ThrowBombMonster::Throw() {
  if (!zone || state == EState::Die) return;
  IBoardGame& game = Game();
  if (!game.CanAttackCharacter()) return;
  // The cannon is hurt as the bomb leaves; the life shown follows when it lands.
  game.AttackCharacter(kBombDamage);
  ThrownBomb* bomb = TakeBomb();
  eng::Weak<BrickZone> weakZone(zone);
  const int gameIndex = zone->gameIndex;
  auto landed = [weakZone, gameIndex] {
    BrickZone* z = weakZone.get();
    if (!z || z->gameIndex != gameIndex) return;
    BrickZone::Game().CharacterApplyStatus();
    z->CheckGameEnd(false);
  };
  if (!bomb) {
    landed();
    return;
  }
  PlayEffectController::Instance().Register(bomb);
  eng::Weak<ThrownBomb> weakBomb(bomb);
  bomb->Throw(eng::Vec2(transform()->position()), [] { return BrickZone::Game().CannonPosition(); },
              zone->CellSize() * kBombSize,
              [weakBomb, landed] {
                if (ThrownBomb* b = weakBomb.get()) PlayEffectController::Instance().UnRegister(b);
                landed();
              });
}

void ThrowBombMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // One arm raised on the right, a lit bomb in its hand, ready to throw.
  eng::GameObject* face = anim && anim->face ? anim->face->gameObject() : Body();
  BrickPainter::Quad(*brickRender, Body(), {0.4f, 0.2f}, {0.12f, 0.36f}, Palette::Pupil);
  BrickPainter::Quad(*brickRender, Body(), {0.4f, 0.2f}, {0.06f, 0.3f}, Palette::ThrowerArm);
  BombPainter::Draw(*brickRender, face, {0.3f, 0.4f}, 0.26f);
}
