#include "game/board/bricks/monsters/TreasureMonster.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/BrickCatalogue.h"
#include "game/board/bricks/monsters/MonsterSpawn.h"

const std::vector<BrickType> TreasureMonster::randomBrickTypeList = {
    BrickType::AddBall,        BrickType::Bomb,           BrickType::Lightning,        BrickType::CoinMonster,
    BrickType::HorLaser,       BrickType::VerLaser,       BrickType::CrossLaser,       BrickType::HorFirecracker,
    BrickType::VerFirecracker, BrickType::CrossFirecracker, BrickType::Aircraft};

void TreasureMonster::OnDie() {
  if (state == EState::Die) return;
  if (!Valid() || !zone) {  // cleared away without its effect: nothing appears
    ZombieBrick::OnDie();
    return;
  }
  // The treasure is made as the monster dies, not after its death animation: the cell stays taken, so
  // no brick stepping down meanwhile can land where the treasure then appears, and the board's clear
  // check (which runs inside the death) waits for it.
  const BrickType kind =
      randomBrickTypeList[GameRandom::Range(0, static_cast<int>(randomBrickTypeList.size()))];
  BrickData next(static_cast<int>(kind), posX, posY, 1);
  const bool buildable = BrickCatalogue::CanBuild(next.PrefabAsset());
  const bool hadSub = data.subBrick != nullptr;
  if (buildable && !hadSub) data.subBrick = std::make_unique<BrickData>(next);
  ZombieBrick::OnDie();
  if (!hadSub) data.subBrick.reset();
  if (!buildable) return;
  MonsterSpawn::Spawn(*zone, std::move(next), posX, posY);
  CheckClearWithoutSubEntry();
}

void TreasureMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // A small chest in its arms, gold bands and a keyhole, a gold coin on top.
  eng::GameObject* body = Body();
  BrickPainter::Quad(*brickRender, body, {0.28f, -0.28f}, {0.34f, 0.26f}, Palette::TreasureChest);
  BrickPainter::Quad(*brickRender, body, {0.28f, -0.22f}, {0.36f, 0.05f}, Palette::Gold);
  BrickPainter::Quad(*brickRender, body, {0.28f, -0.3f}, {0.06f, 0.08f}, Palette::Pupil);
  BrickPainter::Circle(*brickRender, body, {0.3f, -0.07f}, 0.14f, Palette::Gold);
  BrickPainter::Circle(*brickRender, body, {0.3f, -0.07f}, 0.07f, Palette::TreasureChest);
}
