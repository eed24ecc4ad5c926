#pragma once
#include "game/board/BrickBase.h"

// A drop of dye: a ball passing through it takes its colour (and then damages bricks of that colour).
// It takes no damage and goes at the first turn end after a ball touched it; a board is not clear
// while one is left.
class DyeBrick : public BrickBase {
 public:
  bool isUsed = false;
  // The drop, drawn in the dye's colour.
  eng::SpriteRenderer* contentRenderer = nullptr;

  BrickFactions Factions() const override { return BrickFactions::Consumables; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnBallsDown(AppEvent& evt) override;
  void ReturnMemento(const Memento& memento) override;
  void DisableEvent() override {}
  void BuildLook() override;
  void ApplyLook() override;
  // The colour a ball of colour `ball` takes from a dye of colour `dye`: a colourless dye leaves it
  // as it is (a colourless ball would hurt only colourless bricks).
  static BrickColor DyedColor(BrickColor dye, BrickColor ball);

 private:
  eng::SpriteRenderer* tip_ = nullptr;
};
