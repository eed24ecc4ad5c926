#include "game/board/bricks/monsters/SummonTombstone.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/monsters/MonsterSpawn.h"

void SummonTombstone::AfterMoveDown() {
  BrickBase::AfterMoveDown();
  if (!zone || state == EState::Die) return;
  // The stone glows as it calls.
  GameEffectManager::Instance().ShowEffect("summon_effect", transform()->position(), transform()->localScale().x);
  const int game = zone->gameIndex;
  Timer::Schedule(kSummonDelay, [this, game] {
    // Broken within the delay (or the board restarted): nothing comes.
    if (!zone || zone->gameIndex != game || inPool || state == EState::Die || life <= 0) return;
    Summon();
  }, this);
}

void SummonTombstone::Summon() {
  // Free cells of the upper rows; a cell holding an empty hole or spring is not free for a new brick.
  std::vector<CellPos> free;
  for (int x = 0; x < zone->horCellNum; ++x)
    for (int y = kMinSummonRow; y < zone->verCellNum; ++y)
      if (!zone->GetBrick(x, y)) free.push_back({x, y});
  if (!free.empty()) {
    const CellPos at = free[GameRandom::Range(0, static_cast<int>(free.size()))];
    BrickData zombie(static_cast<int>(BrickType::Normal), at.x, at.y,
                     GameRandom::Range(kMinSummonLife, kMaxSummonLife + 1));
    zombie.brickColor = MonsterSpawn::RandomBoardColor();
    if (MonsterSpawn::Spawn(*zone, std::move(zombie), at.x, at.y))
      GameEffectManager::Instance().ShowEffect("summon_effect", zone->GetBrickPos(at.x, at.y),
                                               transform()->localScale().x);
  }
  zone->CheckGameEnd();
}

void SummonTombstone::ShowDieEffect(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("MonsterDieEffect", position, scale);
}

void SummonTombstone::BuildLook() {
  // A rounded grey headstone on a mound, a cross carved in it and a purple glow at its foot.
  eng::GameObject* body = Body();
  bodyShape = BrickPainter::Body(*brickRender, body, Palette::Tombstone, {0.7f, 0.84f});
  bodyShape->offset = {0, 0.02f};
  bodyShape->cornerRadii[0] = bodyShape->cornerRadii[1] = 0.06f;
  bodyShape->cornerRadii[2] = bodyShape->cornerRadii[3] = 0.34f;
  band_ = BrickPainter::Quad(*brickRender, body, {0, -0.41f}, {0.92f, 0.12f}, Palette::SummonGlow);
  BrickPainter::Quad(*brickRender, body, {0, 0.2f}, {0.07f, 0.3f}, Palette::TombstoneCarving);
  BrickPainter::Quad(*brickRender, body, {0, 0.25f}, {0.22f, 0.07f}, Palette::TombstoneCarving);
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.76f, {0, -0.16f});
}

void SummonTombstone::ApplyLook() {
  // Stone whatever its colour; the ground band at its foot shows the colour of the balls that hurt it.
  if (!brickRender) return;
  if (bodyShape) brickRender->SetTint(bodyShape, Palette::Tombstone);
  if (band_)
    brickRender->SetTint(band_, data.brickColor == BrickColor::None ? Palette::SummonGlow : BrickPainter::BrickTint(data.brickColor));
}
