/*
 * Answers questions about a brick from a game object: a null object gives false, an installed hook
 * decides alone, and otherwise the BrickBase component found by BrickOf is asked.
 */
#include "game/cannon/BrickProbe.h"

#include "engine/core/GameObject.h"
#include "game/board/BrickBase.h"

namespace {
// Looks on the object itself, then on its direct parent and no higher, so a collider may sit one
// level below its brick.
BrickBase* BrickOf(eng::GameObject* o) {
  if (!o) return nullptr;
  if (auto* b = o->GetComponent<BrickBase>()) return b;
  if (auto* p = o->transform()->parent()) return p->gameObject()->GetComponent<BrickBase>();
  return nullptr;
}
}  // namespace

bool BrickProbe::IsBrick(eng::GameObject* o) {
  if (!o) return false;
  return isBrick ? isBrick(o) : BrickOf(o) != nullptr;
}

bool BrickProbe::IsOrdinaryBrick(eng::GameObject* o) {
  if (!o) return false;
  if (isOrdinaryBrick) return isOrdinaryBrick(o);
  BrickBase* b = BrickOf(o);
  return b && b->Factions() == BrickFactions::Brick;
}

bool BrickProbe::IsDying(eng::GameObject* o) {
  if (!o) return false;
  if (isDying) return isDying(o);
  BrickBase* b = BrickOf(o);
  return b && b->State() == EState::Die;
}

bool BrickProbe::IsDead(eng::GameObject* o) {
  if (!o) return false;
  if (isDead) return isDead(o);
  BrickBase* b = BrickOf(o);
  // Wider than IsDying: a brick at zero life whose state is not yet Die already counts here.
  return b && (b->life <= 0 || b->State() == EState::Die);
}

bool BrickProbe::PassesThrough(eng::GameObject* o) {
  if (!o) return false;
  if (passesThrough) return passesThrough(o);
  BrickBase* b = BrickOf(o);
  return b && b->InjureResultDefault();
}
