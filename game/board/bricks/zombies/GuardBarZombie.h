#pragma once
#include <optional>

#include "game/board/bricks/zombies/ZombieBrick.h"
#include "game/board/level/GuardBarType.h"

class GuardBar;

// A zombie with a steel bar on one side: a ball coming at it from that side does nothing, nor do
// lasers and lightning; a ball from any other side hurts it, and a blast kills it as any zombie.
// Made for a zombie entry with a guard-bar action, and for a shield monster (a bare one guards its
// bottom).
class GuardBarZombie : public ZombieBrick {
 public:
  GuardBar* guardBar = nullptr;

  void InitInfo(const BrickData& info) override;
  bool CanBeAttack(const DamageInfo& info) override;
  using ZombieBrick::CanBeAttack;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  // The side an entry guards: its guard-bar action's, Bottom for a shield monster without one, none
  // for anything else.
  static std::optional<GuardBarType> GuardedSide(const BrickData& info);

 protected:
  std::string GetSkinKey() const override { return "guardbar"; }

 private:
  void ReleaseBar();
};
