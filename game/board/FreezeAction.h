#pragma once
#include "engine/core/Life.h"
#include "game/board/BrickStateAction.h"

namespace eng {
class GameObject;
}

// Ice over a brick: it stays put and shows an ice cover drawn under its life number.
class FreezeAction : public BrickStateAction {
 public:
  using BrickStateAction::BrickStateAction;
  eng::Weak<eng::GameObject> iceEffect;

  void Do() override;
  void Update() override;
  void Disable() override;
  std::unique_ptr<BrickStateAction> CloneFor(BrickBase* brick) const override {
    return std::make_unique<FreezeAction>(brick, lifeTime);
  }
};
