#pragma once
#include "game/board/BrickStateAction.h"

// A sleeping brick stays where it is until the action runs out.
class SleepAction : public BrickStateAction {
 public:
  using BrickStateAction::BrickStateAction;
  void Do() override;
  void Update() override;
  void Disable() override;
  std::unique_ptr<BrickStateAction> CloneFor(BrickBase* brick) const override {
    return std::make_unique<SleepAction>(brick, lifeTime);
  }
};
