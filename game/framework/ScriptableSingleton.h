#pragma once
#include <memory>
#include <string>

#include "game/framework/DataAssets.h"

// A data asset loaded on the first read of Instance from "Asset/" followed by T's name (T::kAssetName).
// A missing asset leaves Instance empty, and the next read tries again.
template <class T>
class ScriptableSingleton {
 public:
  virtual ~ScriptableSingleton() = default;

  static T* Instance() {
    auto& p = Slot();
    if (!p) {
      p = DataAssets::Load<T>(AssetPath());
      if (p) p->OnInit();
    }
    return p.get();
  }
  static std::string AssetPath() { return std::string("Asset/") + std::string(T::kAssetName); }
  static void ResetInstance() { Slot().reset(); }

  // Called once after the asset loads.
  virtual void OnInit() {}
  // The launcher's explicit set-up call.
  virtual void Init() {}

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};
