/*
 * Links a list of effect names to the shared BaseEffect pool. RegisterAsset gives DataAssets a
 * loader that builds the asset with its names, and OnInit and List register names in the pool.
 * PopEffect takes an effect out and sets the callback through which it later comes back by
 * PushEffect.
 */
#include "game/framework/EffectCacheAsset.h"

#include <algorithm>

#include "engine/core/Life.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/ObjectPool.h"

void EffectCacheAsset::RegisterAsset(std::vector<std::string> effectNames) {
  DataAssets::Register<EffectCacheAsset>(std::string("Asset/") + std::string(kAssetName),
                                         [names = std::move(effectNames)] {
                                           auto asset = std::make_unique<EffectCacheAsset>();
                                           // Copied, not moved: the loader stays registered, and a
                                           // second run must find the names intact.
                                           asset->effectPrefabs = names;
                                           return asset;
                                         });
}

void EffectCacheAsset::OnInit() {
  for (auto& name : effectPrefabs) ObjectPool<BaseEffect>::AddObjectPrefab(name);
}

void EffectCacheAsset::List(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!Listed(name)) effectPrefabs.push_back(name);
    ObjectPool<BaseEffect>::AddObjectPrefab(name);
  }
}

bool EffectCacheAsset::Listed(const std::string& name) const {
  return std::find(effectPrefabs.begin(), effectPrefabs.end(), name) != effectPrefabs.end();
}

BaseEffect* EffectCacheAsset::PopEffect(const std::string& effectName) {
  // A template registered after the asset loaded still joins the pool on first use.
  if (!ObjectPool<BaseEffect>::HasObjectPrefab(effectName) && Listed(effectName))
    ObjectPool<BaseEffect>::AddObjectPrefab(effectName);
  BaseEffect* effect = ObjectPool<BaseEffect>::PopObject(effectName);
  if (!effect) return nullptr;
  eng::Weak<BaseEffect> weak(effect);
  // Set anew on each pop, with the name that leads back to the right pool. The effect is held
  // weakly, so a destroyed one is not pushed; the asset is held by plain pointer and must outlive
  // the callback's use.
  effect->SetupRecycle([this, effectName, weak] {
    if (BaseEffect* e = weak.get()) PushEffect(effectName, e);
  });
  return effect;
}

void EffectCacheAsset::PushEffect(const std::string& effectName, BaseEffect* effect) {
  ObjectPool<BaseEffect>::PushObject(effectName, effect);
}
