#pragma once
#include "game/meta/prop/PropHandleBase.h"

class AppEvent;

// Add ball: the table's number of extra balls for this turn. Each use adds its balls; when the
// turn's balls are down all of them go again at once, however often it was used.
class AddBallPropHandle : public PropHandleBase {
 public:
  static constexpr int kMaxBalls = 1000;

  ~AddBallPropHandle() override;
  const std::vector<int>& HandleId() const override { return m_handleID; }
  EPropUseState Handle(int id) override;
  bool Using(int id) const override { return id == 3 && usings; }
  const char* Name() const override { return "AddBallPropHandle"; }

  void OnUse(int count);
  void BallsDown(AppEvent& evt);
  void CharacterInited(AppEvent& evt);

  bool usings = false;
  // The balls added this turn, over every use; taken off together at the turn's end.
  int addedBalls = 0;

 private:
  void Unlisten();
  std::vector<int> m_handleID{3};
};
