/*
 * Takes named effects from the effect cache, places and scales them, and plays them. PrepareEffect
 * is the step the other show methods pass through; it stops short of playing so that
 * ShowBrickDeath can hand over burst data first. Brick deaths look up an effect name and a sound
 * name by kind, while lightning is played like the rest and then laid out again between its two
 * ends.
 */
#include "game/framework/GameEffectManager.h"

#include "engine/core/GameObject.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/EffectCacheAsset.h"
#include "game/framework/LightningEffect.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/effects/BrickDieEffect.h"

using namespace eng;

BaseEffect* GameEffectManager::PrepareEffect(const std::string& type, Vec3 position, float scale) {
  EffectCacheAsset* cache = EffectCacheAsset::Instance();
  if (!cache) return nullptr;
  BaseEffect* effect = cache->PopEffect(type);
  if (!effect) return nullptr;
  effect->transform()->SetPosition(position);
  effect->SetScale(scale);
  return effect;
}

BaseEffect* GameEffectManager::ShowEffect(const std::string& type, Vec3 position, float scale) {
  BaseEffect* effect = PrepareEffect(type, position, scale);
  if (effect) effect->Play();
  return effect;
}

std::string GameEffectManager::DieEffectName(BrickType type) {
  switch (type) {
    case BrickType::Triangle:
    case BrickType::WoodBlock: return "WoodBrickDieEffect";
    case BrickType::Iron: return "IronDieEffect";
    case BrickType::BombMonster:
    case BrickType::Bomb: return "BombDieEffect";
    case BrickType::Nail: return "BoxDieEffect";
    case BrickType::Ghost: return "GhostDieEffect";
    case BrickType::IceBrick: return "IceBrickDieEffect";
    default: return "";
  }
}

std::string GameEffectManager::DieSoundName(BrickType type) {
  switch (type) {
    case BrickType::Triangle:
    case BrickType::WoodBlock:
    case BrickType::Nail: return "wood_die";
    case BrickType::Iron: return "zombie_die";
    case BrickType::BombMonster:
    case BrickType::Bomb: return "bomb_die";
    default: return "";
  }
}

BaseEffect* GameEffectManager::ShowDieEffectByType(Vec3 pos, float scale, BrickType type) {
  const std::string name = DieEffectName(type);
  // Leaves before the sound lookup, so a kind without an effect of its own stays silent too.
  if (name.empty()) return nullptr;
  if (const std::string sound = DieSoundName(type); !sound.empty()) SoundHelper::MonsterDie(sound.c_str());
  return ShowEffect(name, pos, scale);
}

BaseEffect* GameEffectManager::ShowBrickDeath(Vec3 pos, float cellSize, BrickType type, Color color, int count, int score) {
  const std::string own = DieEffectName(type);
  BaseEffect* effect = own.empty() ? nullptr : PrepareEffect(own, pos, cellSize);
  // Reached both when the kind has no effect name and when the cache could not supply the named
  // one.
  if (!effect) effect = PrepareEffect("BrickDieEffect", pos, cellSize);
  // The sound does not depend on an effect being found. Ghost and IceBrick have an effect name but
  // no sound name, so they die silently here.
  if (const std::string sound = DieSoundName(type); !sound.empty()) SoundHelper::MonsterDie(sound.c_str());
  if (!effect) return nullptr;
  // Must come before Play, which starts the burst. A kind's own effect that is not a
  // BrickDieEffect plays without color, count or score.
  if (auto* die = dynamic_cast<BrickDieEffect*>(effect)) die->SetBurst(color, count, score);
  effect->Play();
  return effect;
}

BaseEffect* GameEffectManager::ShowEffect(const std::string& type, Vec3 position, Transform* parent, float scale) {
  BaseEffect* effect = ShowEffect(type, position, scale);
  if (effect && parent) effect->transform()->SetParent(parent, true);
  return effect;
}

void GameEffectManager::ShowLightningEffect(Transform* a, Transform* b) {
  if (!a || !b) return;
  auto* effect = dynamic_cast<LightningEffect*>(ShowEffect("LightningEffect", a->position(), a, 1));
  if (!effect) return;
  // ShowEffect has already played it; it is hidden while the bolt is measured, and
  // LightningEffect::ShowLightningEffect activates it again once laid out.
  effect->gameObject()->SetActive(false);
  Vec2 d = Vec2(b->position()) - Vec2(a->position());
  float distance = d.Length();
  float angle = Vec2::Angle({1, 0}, d);
  // The heights decide the sign: with a at y 5 and b at y 2 the bolt points down and the angle is
  // negated.
  if (a->position().y >= b->position().y) angle = -angle;
  effect->ShowLightningEffect(angle, distance);
}
