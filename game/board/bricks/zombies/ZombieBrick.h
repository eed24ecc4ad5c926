#pragma once
#include <string>

#include "game/board/BrickBase.h"

// A zombie, the goal brick of the levels: the brick's colour as its body, with a face.
class ZombieBrick : public BrickBase {
 public:
  void InitInfo(const BrickData& info) override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void ApplyLook() override;
  void BuildLook() override;
  eng::SpriteRenderer* pupils[2] = {nullptr, nullptr};

 protected:
  // The pupils follow the idle blend: the zombie glances left and right now and then.
  void LateUpdate() override;
  virtual void UpdateSkin();
  virtual std::string GetSkinKey() const { return ""; }
  // Skin key, underscore, colour name in lower case ("normal_green").
  std::string GetSkinName() const;
};
