#pragma once
#include "game/board/BrickBase.h"
#include "game/board/bricks/mechanisms/PortalType.h"

// A portal. Portals pair up as they are placed: a new portal takes a waiting entry on the board as its
// partner and becomes that entry's exit; with none waiting it waits as an entry itself. A ball
// touching an entry comes out of its exit on the same heading (passing the exit it leaves from); a
// ball passes through an exit. A pair that carried a ball goes at the turn end; a lone entry bounces
// balls and stays. Nothing damages a portal and it never moves.
class Portal : public BrickBase {
 public:
  static constexpr float kRingSize = 0.8f;  // of a cell

  bool isUsed = false;
  PortalType portalType = PortalType::In;
  Portal* nextPortal = nullptr;

  BrickFactions Factions() const override { return BrickFactions::Prop; }
  bool CanJump() const override { return true; }
  bool CanEverBeDamaged() const override { return false; }
  bool CanBeAttack() override { return false; }
  void InitInfo(const BrickData& info) override;
  void PlayBornAnim() override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnBallsDown(AppEvent& evt) override;
  void OnDie() override;
  void Dispose() override;
  void ReturnMemento(const Memento& memento) override;
  void BuildLook() override;
  void ApplyLook() override;

 private:
  // Pairs with a waiting entry of the board, if there is one (this portal becomes its exit).
  bool FindPartner();
  void Link(Portal* entry, int hue);
  int hue_ = -1;  // the pair's colour (-1: alone)
  eng::SpriteRenderer* ring_ = nullptr;
  eng::SpriteRenderer* core_ = nullptr;
  eng::SpriteRenderer* inner_ = nullptr;
};
