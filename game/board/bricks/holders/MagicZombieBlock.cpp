#include "game/board/bricks/holders/MagicZombieBlock.h"

#include <cctype>

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void MagicZombieBlock::InitInfo(const BrickData& info) {
  PlaceholderBrick::InitInfo(info);
  newZombie = nullptr;
}

std::string MagicZombieBlock::SpriteName() const {
  std::string kind = data.subBrick ? std::string(EnumName(data.subBrick->Type())) : "none";
  for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "magic_" + kind + "_block";
}

void MagicZombieBlock::BrickEnter() {
  BrickBase* inside = InSideBrick;
  if (!inside || state == EState::Die || !zone) return;
  mark_.Mark(zone);
  if (!data.subBrick) {
    // Nothing comes of it: the brick dies in the block, then the block goes.
    inside->OnDie();
    InSideBrick = nullptr;
    OnDie();
    return;
  }
  // The block lets go of its brick and dies first: its sub-entry keeps the board from counting as
  // cleared. The new brick then takes the cell before the old one dies, so that death sees it too.
  InSideBrick = nullptr;
  OnDie();
  BrickData next = *data.subBrick;
  next.x = posX;
  next.y = posY;
  // What the block becomes fills its one cell: a sub-entry of several cells is not made.
  if (!next.HasMoreSpace()) newZombie = zone->CreateSingleBrick(next, posX, posY);
  if (newZombie) newZombie->gameObject()->SetActive(false);
  inside->OnDie();
}

void MagicZombieBlock::AfterDie() {
  BrickBase* made = newZombie;
  newZombie = nullptr;
  PlaceholderBrick::AfterDie();
  // Only on the board it was made for, and only while it still stands there.
  if (!made || !mark_.Current(zone) || made->inPool || made->state == EState::Die) return;
  if (zone->GetBrickWithHolderBrick(made->posX, made->posY) != made) return;
  made->gameObject()->SetActive(true);
  made->PlayBornAnim();
}

void MagicZombieBlock::BuildLook() {
  // A violet block with sparkles in its corners round a small brick of what it will become.
  bodyShape = BrickPainter::Body(*brickRender, Body(), Palette::MagicBlock);
  for (eng::Vec2 at : {eng::Vec2{-0.31f, 0.31f}, eng::Vec2{0.31f, 0.31f}, eng::Vec2{-0.31f, -0.31f}, eng::Vec2{0.31f, -0.31f}})
    BrickPainter::Circle(*brickRender, Body(), at, 0.08f, Palette::MagicSpark);
  preview_ = BrickPainter::Body(*brickRender, Body(), Palette::Colourless, {0.46f, 0.46f});
  preview_->cornerRadius = 0.1f;
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.09f : 0.09f;
    eyes_[i] = BrickPainter::Circle(*brickRender, Body(), {x, 0.05f}, 0.12f, Palette::White);
    pupils_[i] = BrickPainter::Circle(*brickRender, Body(), {x, 0.04f}, 0.055f, Palette::Pupil);
  }
}

void MagicZombieBlock::ApplyLook() {
  if (!preview_) return;
  const BrickData* sub = data.subBrick.get();
  brickRender->SetShapeVisible(preview_, sub != nullptr);
  if (sub) brickRender->SetTint(preview_, BrickPainter::BrickTint(sub->brickColor));
  const bool face = sub && LevelDataUtils::IsGoal(sub->Type());
  for (int i = 0; i < 2; ++i) {
    brickRender->SetShapeVisible(eyes_[i], face);
    brickRender->SetShapeVisible(pupils_[i], face);
  }
}
