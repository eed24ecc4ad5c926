#include "game/board/IronBrick.h"

#include "game/board/BrickZone.h"

void IronBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  SetLifeTextVisible(false);
}

void IronBrick::OnDie() {
  // Dies once: a second call would free its cell twice and hand the object back to the pool twice.
  if (state == EState::Die) return;
  life = 0;
  state = EState::Die;
  HandleCollider();
  PlayDieAnimation();
  if (zone) zone->OnBrickDie(this);
}

void IronBrick::AfterDie() {
  if (Valid()) {
    BrickBase::AfterDie();
  } else if (zone) {
    // The iron prop's temporary blocks just go back to the pool.
    zone->RecycleBrick(this);
  }
}

void IronBrick::ApplyLook() {}
