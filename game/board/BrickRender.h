#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/BoardDeps.h"

// Draw order, fade and tint of one brick. The body draws at the brick's sort layer; each object of
// the sorting-group list draws one order above the previous (so the life number, kept last, stays
// on top). Bricks draw on their own sorting layer above the ground; effects above the bricks.
class BrickRender : public eng::Component {
 public:
  static constexpr float kBornTime = 0.5f;
  static constexpr float kFlashTime = 0.06f;
  static constexpr float kNumberShakeTime = 0.15f;
  static constexpr int kMaxGroups = 9;
  static constexpr int kBrickSortingLayer = 1;
  static constexpr int kEffectSortingLayer = 2;

  // Objects drawn above the body, in order (set by the template).
  std::vector<eng::GameObject*> sortingGroups;
  std::vector<eng::GameObject*> sortingGroupList;
  // The body's objects (drawn at the sort layer itself).
  std::vector<eng::GameObject*> bodyObjects;
  // The life number, shaken a little on a hit.
  eng::TextRenderer* number = nullptr;

  float alpha = 1.0f;
  // The life number's own alpha on top of the brick's (a miner's number fades as it dives).
  float numberAlpha = 1.0f;
  int sortLayer = 0;
  double flashUntil = -1;
  double shakeUntil = -1;

  void DoBornAnim();
  void SetSortLayer(int layer);
  void Insert(int index, eng::GameObject* obj);
  void Remove(eng::GameObject* obj);
  const std::vector<eng::GameObject*>& SortingGroups() const { return sortingGroupList; }
  // White flash of a hit (and a small shake of the number).
  void Flash();
  bool IsFlashing() const;
  void SetAlpha(float a);
  // The colour a shape shows when not flashing (before the fade).
  void SetTint(eng::SpriteRenderer* shape, eng::Color c);
  eng::Color TintOf(const eng::SpriteRenderer* shape) const;
  // Shows or hides one shape (kept in the tint list).
  void SetShapeVisible(eng::SpriteRenderer* shape, bool on);
  // Colours as they are to be drawn this frame.
  void ApplyColours();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Tint {
    eng::SpriteRenderer* shape;
    eng::Color base;
  };
  void ApplyOrders();
  std::vector<Tint> tints_;
};
