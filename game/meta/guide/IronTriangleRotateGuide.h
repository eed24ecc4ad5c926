#pragma once
#include "game/meta/guide/GuideBase.h"

// The hint that points at an iron triangle: tap it to turn it.
class IronTriangleRotateGuide : public GuideBase {
 public:
  static constexpr EGuideType guideType = EGuideType::IronTriangleRotate;
  void OnGuide(AppEvent& evt) override;
};
