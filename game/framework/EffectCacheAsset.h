#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/ScriptableSingleton.h"

class BaseEffect;

// The list of effect templates (template names). Loaded as "Asset/EffectCacheAsset"; on load every
// listed template is registered in the effect pool under its name.
class EffectCacheAsset : public ScriptableSingleton<EffectCacheAsset> {
 public:
  static constexpr std::string_view kAssetName = "EffectCacheAsset";

  std::vector<std::string> effectPrefabs;

  // Makes the asset loadable with these effect template names.
  static void RegisterAsset(std::vector<std::string> effectNames);

  void OnInit() override;
  // A pooled or new effect, with a recycle callback that returns it here; nullptr for an unknown name.
  BaseEffect* PopEffect(const std::string& effectName);
  void PushEffect(const std::string& effectName, BaseEffect* effect);
  void Preload() {}
  // Adds the names not listed yet and registers their templates in the effect pool.
  void List(const std::vector<std::string>& names);

 private:
  bool Listed(const std::string& name) const;
};
