/*
 * Fills the static callbacks of BrickProbe with lambdas that look up the BrickBase behind a
 * touched object and read its state at call time; a null object or one without a brick answers
 * false.
 */
#include "game/board/BrickProbeLink.h"

#include "engine/core/GameObject.h"
#include "game/board/BrickBase.h"
#include "game/cannon/BrickProbe.h"

namespace {
// The brick on this object, or on its parent (a collider may sit on a child).
BrickBase* BrickOf(eng::GameObject* o) {
  if (!o) return nullptr;
  if (auto* b = o->GetComponent<BrickBase>()) return b;
  // The search stops one level up, so a collider nested deeper counts as no brick.
  if (auto* p = o->transform()->parent()) return p->gameObject()->GetComponent<BrickBase>();
  return nullptr;
}
}  // namespace

void BrickProbeLink::Install() {
  BrickProbe::isBrick = [](eng::GameObject* o) { return BrickOf(o) != nullptr; };
  BrickProbe::isOrdinaryBrick = [](eng::GameObject* o) {
    BrickBase* b = BrickOf(o);
    return b && b->Factions() == BrickFactions::Brick;
  };
  BrickProbe::isDying = [](eng::GameObject* o) {
    BrickBase* b = BrickOf(o);
    return b && b->state == EState::Die;
  };
  // Wider than isDying: a brick at life 0 whose state is not Die yet is dead but not dying.
  BrickProbe::isDead = [](eng::GameObject* o) {
    BrickBase* b = BrickOf(o);
    return b && (b->state == EState::Die || b->life <= 0);
  };
  BrickProbe::passesThrough = [](eng::GameObject* o) {
    BrickBase* b = BrickOf(o);
    return b && b->InjureResultDefault();
  };
}

void BrickProbeLink::Uninstall() { BrickProbe::Reset(); }
