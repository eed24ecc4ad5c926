#pragma once
#include "game/board/BrickBase.h"

class KeyBrick;

// A lock: holds a brick (its sub-entry) in a cage until the key of its colour dies; then it opens and
// the brick takes its cell. Nothing else opens it. It holds back the board's clear only while a key
// is on its way to it with a brick to let out: a lock no key can reach never keeps a level from
// being won.
class LockBrick : public BrickBase {
 public:
  static constexpr float kHeldRise = 0.03f;
  static constexpr float kHeldScale = 0.8f;

  // The brick in the cage, made without a cell, and the key coming to open the lock.
  BrickBase* deriveBrick = nullptr;
  KeyBrick* keyBrick = nullptr;

  bool CanBeAttack() override { return false; }
  bool CanEverBeDamaged() const override { return keyBrick && deriveBrick; }
  void InitInfo(const BrickData& info) override;
  void PlayBornAnim() override;
  void OnDie() override;
  void Recycle() override;
  void Dispose() override;
  void BuildLook() override;
  void ApplyLook() override;
  // Whether a key may still claim it.
  bool Claimable() const { return !keyBrick && state != EState::Die; }
  // The key has arrived: the lock dies and lets its brick out.
  void Unlock();

 private:
  void MakeHeldBrick();
  void ReleaseHeldBrick();
  BrickColor RandomBoardColor() const;
  eng::GameObject* front_ = nullptr;
  eng::SpriteRenderer* padlock_ = nullptr;
  eng::SpriteRenderer* shackle_ = nullptr;
  bool heldShowsLife_ = false;
};
