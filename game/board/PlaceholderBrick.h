#pragma once
#include "game/board/BrickBase.h"

class BrickZone;

// A cell object another brick can stand in (holes, conveyors, springs …). Never damaged; balls pass
// through it. It stays in its cell whatever happens to the brick inside.
class PlaceholderBrick : public BrickBase {
 public:
  BrickBase* InSideBrick = nullptr;

  BrickFactions Factions() const override { return BrickFactions::Prop; }
  // Nothing damages a holder: it never holds back the board's clear.
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void Recycle() override;
  // A kind that StartsWithSubEntry takes its sub-entry in as it appears.
  void PlayBornAnim() override;
  // Holders draw nothing of their own here.
  void BuildLook() override {}
  void ApplyLook() override {}
  // Holders lie on the ground, under every brick (the one inside them included).
  void SetSortLayer(int layer) override;
  // A brick has arrived in it / its brick is leaving.
  virtual void BrickEnter() {}
  virtual void BrickExit() {}
  // Its brick was taken out without moving on: it died, or a revive parked it above the board.
  virtual void BrickLeft(BrickBase* brick) {}
  // Where the brick inside goes when the board moves it down to `target`; a holder that keeps it
  // answers its own cell.
  virtual CellPos ExitCell(BrickZone& zone, CellPos target) { return target; }

  // The order holders draw at: below every brick's band.
  static constexpr int kGroundOrder = -100000;

 protected:
  // A holder whose entry has a sub-entry starts with that brick standing in it (a single-cell brick
  // that is not a holder itself; anything else is not made).
  void TakeSubEntry();
  // Whether the kind's sub-entry starts in it as it appears (a hole, a sink, a belt), rather than
  // being something else the entry is for.
  virtual bool StartsWithSubEntry() const { return false; }
};
