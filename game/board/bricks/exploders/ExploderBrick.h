#pragma once
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/exploders/DeathMark.h"

// The exploding bricks: damaged like any brick, they act on others once their death animation is over.
// Removed without their effect (not Valid, the bomb-line prop) they skip the shake and go back to the
// pool without acting. Base is the brick they are otherwise (a plain brick, or a zombie for the bomb
// monster).
template <class Base>
class ExploderBrick : public Base {
 public:
  void OnDie() override {
    if (this->state != EState::Die) deathMark.Mark(this->zone);
    Base::OnDie();
  }

  void PlayDieAnimation() override {
    if (this->Valid()) {
      Base::PlayDieAnimation();
      return;
    }
    this->LeaveToPool();
  }

  void AfterDie() override {
    if (!this->Valid()) {
      if (this->zone) this->zone->RecycleBrick(this);
      return;
    }
    // Back in the pool first: the brick is gone from its cell, and what it does next may free more.
    Base::AfterDie();
    if (deathMark.Current(this->zone)) BombOther();
  }

  // What the kind does to the others (the 3 x 3 square, a row, a column, a strike).
  virtual void BombOther() = 0;

 protected:
  DeathMark deathMark;
};
