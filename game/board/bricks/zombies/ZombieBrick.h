#pragma once
#include <string>

#include "game/board/BrickBase.h"

// A zombie, the goal brick of the levels: the brick's colour as its body, with a face. Its skin (the
// body's look) follows its colour; killed, it bursts in a monster's puff.
class ZombieBrick : public BrickBase {
 public:
  void InitInfo(const BrickData& info) override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void ApplyLook() override;
  void BuildLook() override;
  eng::SpriteRenderer* pupils[2] = {nullptr, nullptr};
  // The skin now worn ("normal_green"); follows the colour at every UpdateSkin.
  std::string skinName;

  // A colour of the level other than the zombie's own, at random; None when the level has no other.
  BrickColor RandomChangeColor() const;

 protected:
  // The pupils follow the idle blend: the zombie glances left and right now and then.
  void LateUpdate() override;
  // Dresses the zombie for its current colour.
  virtual void UpdateSkin();
  virtual std::string GetSkinKey() const { return ""; }
  // Skin key, underscore, colour name in lower case ("normal_green").
  std::string GetSkinName() const;
  // Shapes a kind draws over its body and under its face (drawn in the order made).
  virtual void BuildSkinLayer() {}
  // The object the face shapes sit on.
  eng::GameObject* FaceObject() const;
};
