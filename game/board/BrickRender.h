#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Draw order and fade of one brick. The body draws at the brick's sort layer; each object of the
// sorting-group list draws one order above the previous (so the life number, kept last, stays on top).
class BrickRender : public eng::Component {
 public:
  static constexpr float kBornTime = 0.5f;
  static constexpr float kFlashTime = 0.06f;
  static constexpr int kMaxGroups = 9;

  // Objects drawn above the body, in order (set by the template).
  std::vector<eng::GameObject*> sortingGroups;
  std::vector<eng::GameObject*> sortingGroupList;
  // The body's objects (drawn at the sort layer itself).
  std::vector<eng::GameObject*> bodyObjects;

  float alpha = 1.0f;
  int sortLayer = 0;
  double flashUntil = -1;

  void DoBornAnim();
  void SetSortLayer(int layer);
  void Insert(int index, eng::GameObject* obj);
  void Remove(eng::GameObject* obj);
  const std::vector<eng::GameObject*>& SortingGroups() const { return sortingGroupList; }
  // White flash of a hit.
  void Flash();
  bool IsFlashing() const;
  void SetAlpha(float a);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void ApplyOrders();
  void ApplyAlpha();
};
