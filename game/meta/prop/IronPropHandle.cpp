#include "game/meta/prop/IronPropHandle.h"

#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/level/BrickData.h"
#include "game/cannon/Character.h"
#include "game/flow/Reg.h"

IronPropHandle::~IronPropHandle() { Unlisten(); }

std::vector<int> IronPropHandle::Columns(int columns, float returnX, float centreX) {
  const int n = static_cast<int>(std::clamp((columns - 1) * 0.5f, 0.0f, static_cast<float>(kMaxColumns)));
  std::vector<int> out;
  // The balls come back on the left: the row guards the right, and the other way round.
  const int first = returnX < centreX ? columns - n : 0;
  for (int i = 0; i < n; ++i) out.push_back(first + i);
  return out;
}

EPropUseState IronPropHandle::Handle(int id) {
  Character* c = Character::Instance();
  BrickZone* zone = BrickZone::Instance();
  if (!c || !zone || c->State() != ECharacterState::None) return EPropUseState::ContextError;
  if (!irons.empty()) return EPropUseState::RepeatUse;
  if (Stock(id) <= 0) return EPropUseState::PropLack;
  if (zone->horCellNum <= 0 || zone->verCellNum <= 0) return EPropUseState::ContextError;

  // The board's own centre, wherever the play area sits in the world.
  const float centreX = (zone->GetBrickPos(0, 0).x + zone->GetBrickPos(zone->horCellNum - 1, 0).x) * 0.5f;
  const float returnX = c->RecyclingPoint ? c->RecyclingPoint->x : c->Position().x;
  for (int x : Columns(zone->horCellNum, returnX, centreX)) {
    if (zone->GetBrickWithHolderBrick(x, 0)) continue;  // a brick already stands there: it stays
    BrickBase* brick = zone->CreateSingleBrick(BrickData::IronBrick, x, 0);
    if (!brick) continue;
    // The row rises out of the floor into place.
    const eng::Vec3 to = brick->transform()->position();
    brick->transform()->SetPosition({to.x, to.y - zone->CellSize() * 0.7f, to.z});
    eng::DOMoveY(brick->transform(), to.y, 0.3f).SetEase(eng::Ease::OutBack);
    irons.push_back(brick);
  }
  // Nothing placed (every cell taken): nothing happened, so nothing is spent.
  if (irons.empty()) return EPropUseState::ContextError;
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::CHARACTER_INITED, EventListener(this, 1, [this](AppEvent& e) { BallsFallDown(e); }));
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                       EventListener(this, 2, [this](AppEvent& e) { BallsFallDown(e); }));
  return EPropUseState::Finish;
}

void IronPropHandle::Unlisten() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CHARACTER_INITED, EventListener(this, 1, [](AppEvent&) {}));
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, 2, [](AppEvent&) {}));
}

void IronPropHandle::BallsFallDown(AppEvent&) {
  Unlisten();
  BrickZone* zone = BrickZone::Instance();
  for (BrickBase* b : irons) {
    // Only a block still standing where it was put: a board that was cleared meanwhile took it back.
    if (!zone || b->inPool || zone->GetBrickWithHolderBrick(b->posX, b->posY) != b) continue;
    b->KillTweens();
    b->SetValid(false);
    b->OnDie();
  }
  irons.clear();
}
