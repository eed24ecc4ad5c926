#pragma once
#include "game/meta/prop/PropHandleBase.h"

class AppEvent;
class BrickBase;

// Iron: a row of iron blocks in the lowest row, on the half of the board away from where the balls
// come back, until this turn's balls are down (or the cannon is set up for a new game).
class IronPropHandle : public PropHandleBase {
 public:
  static constexpr int kMaxColumns = 5;

  ~IronPropHandle() override;
  const std::vector<int>& HandleId() const override { return m_handleID; }
  EPropUseState Handle(int id) override;
  bool Using(int id) const override { return id == 2 && !irons.empty(); }
  const char* Name() const override { return "IronPropHandle"; }

  // The columns the row takes on a board `columns` wide when the balls come back at `returnX`, a
  // world x, with the board's centre at `centreX`.
  static std::vector<int> Columns(int columns, float returnX, float centreX);
  void BallsFallDown(AppEvent& evt);

  std::vector<BrickBase*> irons;

 private:
  void Unlisten();
  std::vector<int> m_handleID{2};
};
