#pragma once
#include "game/meta/prop/PropHandleBase.h"

// Super aim: the aiming line shows three bounces for the table's number of minutes of real time.
class SuperAimPropHandle : public PropHandleBase {
 public:
  static constexpr int kCollisionCount = 3;
  static constexpr int kMaxMinutes = 24 * 60;

  const std::vector<int>& HandleId() const override { return m_handleID; }
  EPropUseState Handle(int id) override;
  bool Using(int id) const override;
  const char* Name() const override { return "SuperAimPropHandle"; }
  // The aim's length in minutes from the table, or nothing when the argument is unusable.
  static std::optional<int> Minutes();

 private:
  std::vector<int> m_handleID{1};
};
