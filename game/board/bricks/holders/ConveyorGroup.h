#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"

class BrickZone;
class Conveyor;

// The conveyor belts of the board. The conveyors made for a game register here; once the start rows
// stand, NewSession() groups them: each group is a set of side-by-side conveyors, in the order a
// depth-first walk (right, left, up, down) from the last registered one finds them. Every second of
// game time (counted in fixed steps, so the same game runs the same way at any frame rate) every group
// of two or more runs once, also while balls fly: each conveyor moves into the cell of the next one in
// the group's order and the last one into the cell of the first, each carrying its brick.
//
// The belt order is the walk's order for every layout. In a loop it goes round the loop; where the
// layout branches, the walk goes down one branch to its end and then on from the branch point, so
// the belt jumps from the end of one branch to the next conveyor found (not side by side), and from
// its last conveyor back to its first: every conveyor still moves one place along one belt.
class ConveyorGroup : public eng::Component {
 public:
  static constexpr float runInterval = 1.0f;

  static ConveyorGroup* Instance() { return instance_; }

  // Registered since the last grouping, in registration order.
  std::vector<Conveyor*> conveyors;
  // Group number (from 1) to its conveyors in belt order.
  std::map<int, std::vector<Conveyor*>> conveyorDict;
  // Game time since the last run.
  float timer = 0;

  void RegisterConveyor(Conveyor* conveyor);
  // A conveyor that leaves the board (board reset) leaves the list and its group.
  void Unregister(Conveyor* conveyor);
  void Clear();
  void NewSession();
  void Run();
  void RunWithGroup(std::vector<Conveyor*>& group);
  void ApplyInSideBrick(Conveyor* conveyor);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void Collect(Conveyor* conveyor, std::vector<Conveyor*>& group);
  // Points each conveyor's arrows at the cell it moves into next.
  void AimArrows(const std::vector<Conveyor*>& group);

  static inline ConveyorGroup* instance_ = nullptr;
  // Fixed steps since the last run.
  int steps_ = 0;
};
