/*
 * Holds the one table that ties effect names to the functions that build them. RegisterAll walks
 * it to register each template, then hands the same names to the effect cache, so the two lists
 * cannot drift apart.
 */
#include "game/board/effects/EffectRegistry.h"

#include <string>

#include "game/board/effects/AddBallEffect.h"
#include "game/board/effects/BoxExplosionEffect.h"
#include "game/board/effects/EliminateLineEffect.h"
#include "game/framework/EffectCacheAsset.h"

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<EffectRegistry::Effect>& EffectRegistry::Effects() {
  static const std::vector<Effect> effects = {
      // pickups and boxes
      {AddBallEffect::kName, &AddBallEffect::Make},
      {EliminateLineEffect::kName, &EliminateLineEffect::Make},
      {BoxExplosionEffect::kName, &BoxExplosionEffect::Make},
  };
  return effects;
}

void EffectRegistry::RegisterAll() {
  std::vector<std::string> names;
  for (const Effect& e : Effects()) {
    eng::Templates::Register(e.name, e.make);
    names.push_back(e.name);
  }
  EffectCacheAsset::RegisterAsset(std::move(names));
  EffectCacheAsset::ResetInstance();  // the next use loads this list
}
