#include "game/board/bricks/mechanisms/LockBrick.h"

#include <algorithm>

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void LockBrick::InitInfo(const BrickData& info) {
  keyBrick = nullptr;
  BrickBase::InitInfo(info);
  SetLifeTextVisible(false);
}

void LockBrick::PlayBornAnim() {
  BrickBase::PlayBornAnim();
  // Also called when a revive brings the lock back: it keeps the brick it holds.
  if (data.subBrick && !deriveBrick) MakeHeldBrick();
}

BrickColor LockBrick::RandomBoardColor() const {
  std::vector<BrickColor> colours;
  if (zone)
    for (BrickBase* b : zone->AllBricks()) {
      BrickColor c = b->Color();
      if (c != BrickColor::None && c != BrickColor::Rainbow && std::find(colours.begin(), colours.end(), c) == colours.end())
        colours.push_back(c);
    }
  if (colours.empty()) return BrickColor::None;
  return colours[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(colours.size())))];
}

void LockBrick::MakeHeldBrick() {
  if (!zone) return;
  BrickData info = *data.subBrick;
  if (info.brickColor == BrickColor::None) info.brickColor = RandomBoardColor();
  info.x = posX;
  info.y = posY;
  BrickBase* held = zone->CreateSingleBrick(info);
  if (!held) return;
  heldShowsLife_ = held->LifeTextVisible();
  held->UnAttacked();
  // Inert while caged: no turn-end actions, no moving (drawn all the same).
  held->SetEnabled(false);
  held->posX = posX;
  held->posY = posY;
  eng::Transform* t = held->transform();
  t->SetParent(transform(), false);
  t->SetLocalPosition(eng::Vec3{0, kHeldRise, 0});
  t->SetLocalScale(kHeldScale);
  if (held->brickRender) held->brickRender->DoBornAnim();
  // Behind the cage's padlock, above the lock's back.
  brickRender->Insert(1, held->gameObject());
  deriveBrick = held;
  AutoSetSortLayer();
}

void LockBrick::Unlock() {
  if (state == EState::Die) return;
  // Parked off the board by a revive: it stays shut until it is back.
  if (!zone || zone->GetBrick(posX, posY) != this) {
    keyBrick = nullptr;
    return;
  }
  OnDie();
}

void LockBrick::OnDie() {
  if (state == EState::Die) return;
  keyBrick = nullptr;
  SetDieStatus();  // its cell is free now, and the board's clear check sees the held sub-entry
  ReleaseHeldBrick();
  ApplyDieUI();
}

void LockBrick::ReleaseHeldBrick() {
  BrickBase* held = deriveBrick;
  deriveBrick = nullptr;
  if (!held) return;
  brickRender->Remove(held->gameObject());
  held->SetEnabled(true);
  if (!zone) return;
  eng::Transform* t = held->transform();
  t->SetParent(zone->transform(), true);
  t->SetLocalRotation(0);
  t->SetLocalScale(zone->CellSize());
  if (zone->GetBrick(posX, posY) || !zone->InGrid(posX, posY)) {
    held->Recycle();  // nowhere to stand
    return;
  }
  zone->SetupNewBrick(held, held->data, posX, posY);
  held->Activation();
  held->SetLifeTextVisible(heldShowsLife_);
  zone->ResetSortLayer();
  // The clear check the death skipped, now that the brick stands in the cell.
  CheckClearWithoutSubEntry();
}

void LockBrick::Recycle() {
  if (BrickBase* held = deriveBrick) {
    deriveBrick = nullptr;
    brickRender->Remove(held->gameObject());
    held->SetEnabled(true);  // the pool hands it out whole
    if (zone) held->transform()->SetParent(zone->transform(), true);
    held->Recycle();
  }
  BrickBase::Recycle();
}

void LockBrick::Dispose() {
  keyBrick = nullptr;
  BrickBase::Dispose();
}

void LockBrick::BuildLook() {
  // A cage: a frame of the lock's colour round a dark back, the held brick inside, and in front a
  // padlock of the colour with a steel shackle and a keyhole.
  BrickBase::BuildLook();
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.74f, 0.74f}, Palette::LockBack);
  front_ = eng::GameObject::Create("Padlock", transform());
  shackle_ = BrickPainter::Circle(*brickRender, front_, {0, -0.2f}, 0.24f, Palette::LockShackle);
  BrickPainter::Circle(*brickRender, front_, {0, -0.2f}, 0.13f, Palette::LockBack);
  padlock_ = BrickPainter::Quad(*brickRender, front_, {0, -0.3f}, {0.34f, 0.2f}, Palette::Colourless);
  BrickPainter::Circle(*brickRender, front_, {0, -0.3f}, 0.07f, Palette::Keyhole);
  brickRender->sortingGroups.push_back(front_);
  brickRender->sortingGroupList = brickRender->sortingGroups;
}

void LockBrick::ApplyLook() {
  BrickBase::ApplyLook();
  if (padlock_) brickRender->SetTint(padlock_, BrickPainter::BrickTint(data.brickColor));
}
