#include "game/framework/GameEffectManager.h"

#include "engine/core/GameObject.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/EffectCacheAsset.h"
#include "game/framework/LightningEffect.h"

using namespace eng;

BaseEffect* GameEffectManager::ShowEffect(const std::string& type, Vec3 position, float scale) {
  EffectCacheAsset* cache = EffectCacheAsset::Instance();
  if (!cache) return nullptr;
  BaseEffect* effect = cache->PopEffect(type);
  if (!effect) return nullptr;
  effect->transform()->SetPosition(position);
  effect->SetScale(scale);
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
  effect->gameObject()->SetActive(false);
  Vec2 d = Vec2(b->position()) - Vec2(a->position());
  float distance = d.Length();
  float angle = Vec2::Angle({1, 0}, d);
  if (a->position().y >= b->position().y) angle = -angle;
  effect->ShowLightningEffect(angle, distance);
}
