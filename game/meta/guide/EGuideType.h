#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "game/framework/EnumInfo.h"

namespace eng {
class GameObject;
}

// The one-time hints of the game screen. Each is pending until the player has done what it asks,
// and is then stored as finished for good ("guide_finish_" + the member name).
enum class EGuideType : int {
  Operate = 0,             // drag to aim on level 1
  RotateTriangle = 1,      // kept for the stored names; nothing raises it
  Prop_SuperAnim = 2,      // the super aim button
  Prop_Iron = 3,           // the iron prop has no button: nothing raises it
  Prop_AddBall = 4,
  Prop_BombLine = 5,
  Prop_RainbowBall = 6,
  IronTriangleRotate = 7,  // tap an iron triangle to turn it
  DoubleIce = 8,           // break the ice cover
  ChangeBall = 9,          // tap the cannon to switch the ball colour
};

template <>
struct EnumInfo<EGuideType> {
  static constexpr std::array<std::pair<EGuideType, std::string_view>, 10> members{{
      {EGuideType::Operate, "Operate"},
      {EGuideType::RotateTriangle, "RotateTriangle"},
      {EGuideType::Prop_SuperAnim, "Prop_SuperAnim"},
      {EGuideType::Prop_Iron, "Prop_Iron"},
      {EGuideType::Prop_AddBall, "Prop_AddBall"},
      {EGuideType::Prop_BombLine, "Prop_BombLine"},
      {EGuideType::Prop_RainbowBall, "Prop_RainbowBall"},
      {EGuideType::IronTriangleRotate, "IronTriangleRotate"},
      {EGuideType::DoubleIce, "DoubleIce"},
      {EGuideType::ChangeBall, "ChangeBall"},
  }};
};

// What GUIDE_TRIGGER carries: the hint, and what it points at (a bottom-bar button for a prop hint,
// a world point with its text for a brick's hint).
struct GuideTrigger {
  EGuideType type = EGuideType::Operate;
  eng::GameObject* target = nullptr;
  eng::Vec3 at{};
  std::string text;
};
