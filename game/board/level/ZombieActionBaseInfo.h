#pragma once
#include <memory>
#include <string>

// A zombie's special action, carried by NormalZombieTileInfo. The action decides the zombie's
// object template.
class ZombieActionBaseInfo {
 public:
  virtual ~ZombieActionBaseInfo() = default;
  virtual std::string PrefabAsset() const { return ""; }
  virtual std::string DrawSpriteAsset() const { return ""; }
  // The "$type" name in level files.
  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<ZombieActionBaseInfo> Clone() const = 0;
};
