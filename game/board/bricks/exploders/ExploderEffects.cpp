/*
 * Ties each effect name to a function that builds its object, and hands both to the template
 * registry and to the effect pool. Bricks then ask for an effect by name alone. The bomb, plane
 * landing and ice bursts are one class built with different reach and colours.
 */
#include "game/board/bricks/exploders/ExploderEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/board/bricks/exploders/AircraftFlight.h"
#include "game/board/bricks/exploders/ExplosionEffect.h"
#include "game/board/bricks/exploders/FirecrackerEffect.h"
#include "game/board/bricks/exploders/LightningArc.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/ObjectPool.h"

namespace {

// A template for the effect pool and the template registry; names already taken are left as they are.
void Add(const std::string& name, eng::Templates::Factory make) {
  // The factory is passed on unmoved here because the next line still needs it; the move has to
  // stay last.
  if (!eng::Templates::Has(name)) eng::Templates::Register(name, make);
  ObjectPool<BaseEffect>::AddObjectPrefab(name, std::move(make));
}

}  // namespace

namespace ExploderEffects {

// These names must match the strings the bricks pass to ShowEffect, such as "BombDieEffect" in
// BombBlast.
void Register() {
  Add("BombDieEffect", [](eng::GameObject* p) { return ExplosionEffect::Build(p, 3.0f); });
  Add("aircraft_explosion", [](eng::GameObject* p) { return ExplosionEffect::Build(p, 1.0f); });
  Add("FirecrackerDieEffect", [](eng::GameObject* p) { return FirecrackerEffect::Build(p); });
  Add("LightningEffect", [](eng::GameObject* p) { return LightningArc::Build(p); });
  Add(AircraftFlight::kName, [](eng::GameObject* p) { return AircraftFlight::Build(p); });
  Add("IceBrickDieEffect", [](eng::GameObject* p) { return ExplosionEffect::Build(p, 2.4f, true); });
}

}  // namespace ExploderEffects
