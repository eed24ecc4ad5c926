#pragma once
#include "game/meta/prop/PropHandleBase.h"

// Bomb line: every brick that can be hit in the lowest rows that hold one dies at once.
class BombLinePropHandle : public PropHandleBase {
 public:
  static constexpr int kMaxRows = 100;

  const std::vector<int>& HandleId() const override { return m_handleID; }
  EPropUseState Handle(int id) override;
  bool Using(int id) const override { return false; }
  const char* Name() const override { return "BombLinePropHandle"; }

 private:
  std::vector<int> m_handleID{4};
};
