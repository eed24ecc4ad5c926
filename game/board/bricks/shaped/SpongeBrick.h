#pragma once
#include "game/board/BrickBase.h"

// A sponge: swallows every ball that touches it and lets it drop beside its column to the cannon's
// line, where it counts as returned. Nothing damages it; it never moves, and a falling brick may
// jump over it. It is one of the bricks to be cleared, yet never holds back a cleared board.
class SpongeBrick : public BrickBase {
 public:
  static constexpr float kDropTime = 0.5f;
  static constexpr float kDropSide = 0.8f;  // world units beside the sponge's column

  BrickFactions Factions() const override { return BrickFactions::Obstacle; }
  bool CanJump() const override { return true; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void BuildLook() override;
  void ApplyLook() override;

  struct Drop {
    eng::Vec2 to;
    float jumpPower;
  };
  // Where a ball at `ball`, moving along `dir`, comes down from a sponge at `sponge` of the given
  // cell size, with the cannon standing at height cannonY.
  static Drop DropFor(eng::Vec2 ball, eng::Vec2 dir, eng::Vec2 sponge, float cellSize, float cannonY);
};
