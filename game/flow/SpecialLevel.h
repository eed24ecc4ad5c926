#pragma once
#include "game/flow/MainLevel.h"

// Levels 5, 15, 25, ...: loaded and revived like main levels; their start dialog differs, and their
// revive offer leaves the danger warning on.
class SpecialLevel : public MainLevel {
 public:
  void ShowReviveDialog(std::function<void()> onFailure) override { OfferRevive(std::move(onFailure), false); }
};
