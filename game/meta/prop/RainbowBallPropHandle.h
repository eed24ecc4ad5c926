#pragma once
#include "game/meta/prop/PropHandleBase.h"

// Rainbow ball: the next volley is of rainbow balls, which hit bricks of every colour.
class RainbowBallPropHandle : public PropHandleBase {
 public:
  const std::vector<int>& HandleId() const override { return m_handleID; }
  EPropUseState Handle(int id) override;
  // In effect while the next volley is a rainbow one.
  bool Using(int id) const override;
  const char* Name() const override { return "RainbowBallPropHandle"; }
  void UseRainBow();

 private:
  std::vector<int> m_handleID{5};
};
