/*
 * Holds the catalogue of visual effects and hands it to the template registry and the effect
 * asset. Each entry pairs a name with a factory that builds the effect's object under a given
 * parent. The injury effect and most deaths are put together here from small helpers and style
 * presets, while the other entries call the builders of their own classes. Register must run
 * before an effect can be made from its template by name.
 */
#include "game/scene/GameEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "game/board/BrickRender.h"
#include "game/board/effects/AddBallEffect.h"
#include "game/board/effects/BoxExplosionEffect.h"
#include "game/board/effects/EliminateLineEffect.h"
#include "game/board/bricks/exploders/AircraftFlight.h"
#include "game/board/bricks/exploders/ExplosionEffect.h"
#include "game/board/bricks/exploders/FirecrackerEffect.h"
#include "game/board/bricks/exploders/LightningArc.h"
#include "game/board/bricks/zombies/ColorBeamEffect.h"
#include "game/board/bricks/zombies/MonsterDieEffect.h"
#include "game/board/bricks/monsters/SummonEffect.h"
#include "game/board/bricks/monsters/ThrownBomb.h"
#include "game/framework/EffectCacheAsset.h"
#include "game/framework/Palette.h"
#include "game/framework/effects/BrickDieEffect.h"
#include "game/framework/effects/BrickInjureEffect.h"

namespace {

using eng::GameObject;

// A null parent is allowed: the object is then created without a parent transform.
GameObject* EffectObject(const char* name, GameObject* parent) {
  return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

eng::ParticleSystem* Particles(GameObject* go) {
  auto* p = go->AddComponent<eng::ParticleSystem>();
  p->sortingLayer = BrickRender::kEffectSortingLayer;
  return p;
}

// Builds nothing itself: it returns a factory, and each call of that makes a new object with its
// own particle system.
eng::Templates::Factory Injure() {
  return [](GameObject* parent) {
    GameObject* go = EffectObject("BrickInjureEffect", parent);
    auto* e = go->AddComponent<BrickInjureEffect>();
    e->duration = BrickInjureEffect::kLifetime;
    e->color = Palette::White.WithAlpha(0.9f);
    e->particle = Particles(go);
    return go;
  };
}

// A death: squares of the brick's colour (and the template's accent) with the points over them.
eng::Templates::Factory Die(const char* name, BrickDieEffect::Style style) {
  // The style is copied into the lambda because the factory outlives this call. Of the name only
  // the pointer is copied, so it must point to text that lasts as long as the factory, as the
  // string literals in the list do.
  return [name, style](GameObject* parent) {
    GameObject* go = EffectObject(name, parent);
    auto* e = go->AddComponent<BrickDieEffect>();
    e->duration = BrickDieEffect::kLifetime;
    e->style = style;
    e->particle = Particles(go);
    // The points get a child object of their own, so the text has a transform apart from the
    // particles' one.
    e->text = GameObject::Create("Score", go->transform())->AddComponent<eng::TextRenderer>();
    e->text->height = 0.45f;
    e->text->bold = true;
    e->text->outline = true;
    e->text->color = Palette::Gold;
    e->text->sortingLayer = BrickRender::kEffectSortingLayer;
    // The text shares its sorting layer with the particles, so the order within the layer has to
    // lift it over them.
    e->text->sortingOrder = 1;
    return go;
  };
}

// Fields not set here keep the style's defaults, as in the other presets. Wood and box deaths
// share these numbers and differ only in the accent colour.
BrickDieEffect::Style Splinters(eng::Color accent) {
  BrickDieEffect::Style s;
  s.sizeMin = 0.1f;
  s.sizeMax = 0.2f;
  s.speedMin = 2.5f;
  s.speedMax = 6.0f;
  s.gravity = 14.0f;
  s.accentCount = 3;
  s.accent = accent;
  return s;
}

// Smaller and faster than the splinters and pulled down less (10 against 14), so the pieces fly
// wider before they drop.
BrickDieEffect::Style Sparks() {
  BrickDieEffect::Style s;
  s.sizeMin = 0.08f;
  s.sizeMax = 0.16f;
  s.speedMin = 4.0f;
  s.speedMax = 8.0f;
  s.gravity = 10.0f;
  s.accentCount = 4;
  s.accent = Palette::White;
  return s;
}

// A ghost's end: pale wisps that drift up slowly rather than fall.
BrickDieEffect::Style Wisps() {
  BrickDieEffect::Style s;
  s.sizeMin = 0.1f;
  s.sizeMax = 0.2f;
  s.speedMin = 1.0f;
  s.speedMax = 2.5f;
  // The sign turns the pull round: the positive values of the other presets bring pieces down,
  // while -2 lifts these, gently enough to look like drifting.
  s.gravity = -2.0f;
  s.accentCount = 3;
  s.accent = Palette::GhostBody;
  return s;
}

}  // namespace

const std::vector<GameEffects::Effect>& GameEffects::Effects() {
  // Built on the first call and kept for the rest of the run, so the returned reference and the
  // name pointers stay valid. In the Die entries the first name is the one the effect is
  // registered under, and the second names the created object.
  static const std::vector<Effect> effects = {
      // hits and deaths of bricks
      {"BrickInjureEffect", Injure()},
      {"BrickDieEffect", Die("BrickDieEffect", {})},
      {"WoodBrickDieEffect", Die("WoodBrickDieEffect", Splinters(Palette::WoodGrain))},
      {"IronDieEffect", Die("IronDieEffect", Sparks())},
      {"BoxDieEffect", Die("BoxDieEffect", Splinters(Palette::IronRivet))},
      // pickups and boxes
      {AddBallEffect::kName, &AddBallEffect::Make},
      {EliminateLineEffect::kName, &EliminateLineEffect::Make},
      {BoxExplosionEffect::kName, &BoxExplosionEffect::Make},
      // exploders
      {"BombDieEffect", [](GameObject* p) { return ExplosionEffect::Build(p, 3.0f); }},
      {"aircraft_explosion", [](GameObject* p) { return ExplosionEffect::Build(p, 1.0f); }},
      {"FirecrackerDieEffect", [](GameObject* p) { return FirecrackerEffect::Build(p); }},
      {"LightningEffect", [](GameObject* p) { return LightningArc::Build(p); }},
      {AircraftFlight::kName, [](GameObject* p) { return AircraftFlight::Build(p); }},
      {"IceBrickDieEffect", [](GameObject* p) { return ExplosionEffect::Build(p, 2.4f, true); }},
      // zombies, monsters and the ghost
      {MonsterDieEffect::kName, &MonsterDieEffect::Make},
      {"GhostDieEffect", Die("GhostDieEffect", Wisps())},
      {"beam_red", [](GameObject* p) { return ColorBeamEffect::Make(p, BrickColor::Red); }},
      {"beam_green", [](GameObject* p) { return ColorBeamEffect::Make(p, BrickColor::Green); }},
      {"beam_blue", [](GameObject* p) { return ColorBeamEffect::Make(p, BrickColor::Blue); }},
      {"beam_yellow", [](GameObject* p) { return ColorBeamEffect::Make(p, BrickColor::Yellow); }},
      {"beam_purple", [](GameObject* p) { return ColorBeamEffect::Make(p, BrickColor::Purple); }},
      // monsters
      {ThrownBomb::kName, [](GameObject* p) { return ThrownBomb::Build(p); }},
      {SummonEffect::kName, &SummonEffect::Make},
  };
  return effects;
}

// One pass over the list both registers the factories and gathers the names, so the asset cannot
// list an effect that has no template.
void GameEffects::Register() {
  std::vector<std::string> names;
  for (const Effect& e : Effects()) {
    eng::Templates::Register(e.name, e.make);
    names.emplace_back(e.name);
  }
  EffectCacheAsset::RegisterAsset(names);
  // An asset loaded earlier in this process (a scene before this one) learns the names too.
  if (EffectCacheAsset* cache = EffectCacheAsset::Instance()) cache->List(names);
}
