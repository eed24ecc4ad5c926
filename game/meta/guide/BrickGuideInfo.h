#pragma once
#include <string>

#include "game/meta/guide/GuideType.h"

// The brick guide chosen for the coming level.
struct BrickGuideInfo {
  std::string guideKey;
  GuideType guideType = GuideType::Popup;
};
