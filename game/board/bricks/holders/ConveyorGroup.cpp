#include "game/board/bricks/holders/ConveyorGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/holders/Conveyor.h"

namespace {
// Fixed steps between two runs: 1.0 s of game time in 0.02 s steps.
const int kStepsPerRun =
    static_cast<int>(std::lround(ConveyorGroup::runInterval / eng::Time::kFixedDeltaTime));
}  // namespace

void ConveyorGroup::Awake() { instance_ = this; }

void ConveyorGroup::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void ConveyorGroup::RegisterConveyor(Conveyor* conveyor) {
  if (conveyor && std::find(conveyors.begin(), conveyors.end(), conveyor) == conveyors.end())
    conveyors.push_back(conveyor);
}

void ConveyorGroup::Unregister(Conveyor* conveyor) {
  std::erase(conveyors, conveyor);
  for (auto it = conveyorDict.begin(); it != conveyorDict.end();) {
    std::erase(it->second, conveyor);
    it = it->second.empty() ? conveyorDict.erase(it) : std::next(it);
  }
}

void ConveyorGroup::Clear() {
  conveyors.clear();
  conveyorDict.clear();
  timer = 0;
  steps_ = 0;
}

void ConveyorGroup::NewSession() {
  timer = 0;
  steps_ = 0;
  int number = 1;
  while (!conveyors.empty()) {
    std::vector<Conveyor*> group;
    Collect(conveyors.back(), group);
    AimArrows(group);
    conveyorDict[number++] = std::move(group);
  }
}

void ConveyorGroup::Collect(Conveyor* conveyor, std::vector<Conveyor*>& group) {
  group.push_back(conveyor);
  std::erase(conveyors, conveyor);
  // Right, left, up, down: a conveyor still registered is not in any group yet.
  static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kSteps) {
    const int x = conveyor->posX + s[0], y = conveyor->posY + s[1];
    auto next = std::find_if(conveyors.begin(), conveyors.end(),
                             [&](const Conveyor* c) { return c->posX == x && c->posY == y; });
    if (next != conveyors.end()) Collect(*next, group);
  }
}

void ConveyorGroup::FixedUpdate() {
  if (conveyorDict.empty()) return;
  ++steps_;
  timer = static_cast<float>(steps_) * eng::Time::kFixedDeltaTime;
  if (steps_ < kStepsPerRun) return;
  steps_ = 0;
  timer = 0;
  Run();
}

void ConveyorGroup::Run() {
  for (auto& [number, group] : conveyorDict) RunWithGroup(group);
}

void ConveyorGroup::RunWithGroup(std::vector<Conveyor*>& group) {
  const size_t n = group.size();
  if (n < 2) return;
  BrickZone* zone = group.front()->zone;
  if (!zone || !zone->isActive) return;
  std::vector<CellPos> cells;
  cells.reserve(n);
  for (const Conveyor* c : group) cells.push_back({c->posX, c->posY});
  // All at once: each takes the next one's cell, the last the first one's.
  for (size_t i = 0; i < n; ++i) {
    Conveyor* c = group[i];
    const CellPos to = cells[(i + 1) % n];
    c->posX = to.x;
    c->posY = to.y;
    zone->SetBoardBrick(c, to.x, to.y);
    c->transform()->SetPosition(zone->GetBrickPos(to.x, to.y));
    c->AutoSetSortLayer();
  }
  for (Conveyor* c : group) ApplyInSideBrick(c);
  // The list follows the cells again: the last conveyor now stands in the first one's cell.
  std::rotate(group.begin(), group.end() - 1, group.end());
  AimArrows(group);
}

void ConveyorGroup::ApplyInSideBrick(Conveyor* conveyor) {
  BrickBase* brick = conveyor->InSideBrick;
  if (!brick) return;
  // A brick riding the belt moves with it; one still sliding in arrives at the belt's new place.
  brick->posX = conveyor->posX;
  brick->posY = conveyor->posY;
  brick->AutoSetSortLayer();
}

void ConveyorGroup::AimArrows(const std::vector<Conveyor*>& group) {
  const size_t n = group.size();
  for (size_t i = 0; i < n; ++i) {
    if (n < 2) {
      group[i]->SetDirection(std::nullopt);
      continue;
    }
    const Conveyor* next = group[(i + 1) % n];
    eng::Vec2 d{static_cast<float>(next->posX - group[i]->posX), static_cast<float>(next->posY - group[i]->posY)};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    group[i]->SetDirection(len > 0 ? std::optional<eng::Vec2>(eng::Vec2{d.x / len, d.y / len}) : std::nullopt);
  }
}
