#pragma once
#include "engine/core/Component.h"

class UnitStatusSlider;

// The cannon's life bar under it: forwards the life to its slider, and is shown only while the life
// is one that can run out.
class UnitStatusBar : public eng::Component {
 public:
  UnitStatusSlider* hpSlider = nullptr;

  // The bar's object, built under `parent` at `localY` (world units below the cannon's centre).
  static UnitStatusBar* Build(eng::GameObject* parent, float localY);

  void Init(double currentValue, double maxValue);
  void UpdateHpSlider(double hp);
  void ReduceHp(double value);
  void AddHp(double value);
  void SetShown(bool shown);
  bool Shown() const;
};
