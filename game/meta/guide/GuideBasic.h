#pragma once
#include "game/meta/guide/GuideBase.h"

// A hint of one type: the aiming overlay for Operate, the prop hint dialog for the others.
class GuideBasic : public GuideBase {
 public:
  explicit GuideBasic(EGuideType type) : t(type) {}
  EGuideType t;
  void OnGuide(AppEvent& evt) override;
};
