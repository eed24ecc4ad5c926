#pragma once
#include <memory>
#include <string>

struct BrickData;

// Kind-specific extension of a level entry ("$type" in level files).
class InterfaceEntity {
 public:
  virtual ~InterfaceEntity() = default;
  // Preview sprite for a level editor; the game never asks.
  virtual std::string DrawSpriteAsset(const BrickData& editorTile) const { return ""; }
  // Object template that overrides the kind's own; empty keeps the default.
  virtual std::string PrefabAsset(const BrickData& brickData) const { return ""; }
  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<InterfaceEntity> Clone() const = 0;
};
