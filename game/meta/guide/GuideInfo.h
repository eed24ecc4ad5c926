#pragma once
#include <string>

// One brick guide's text, and where the demonstration's cannon aims: degrees from straight up,
// negative to the left (an angle, unlike a screen point, means the same shot on every window).
struct GuideInfo {
  std::string guideKey;
  std::string context;
  float shootAngle = 0;
};
