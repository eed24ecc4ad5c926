#pragma once
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {
class Transform;
class Button;
}  // namespace eng

// Small builders for screen-space UI trees.
namespace UiBuild {
eng::RectTransform* Node(const char* name, eng::Transform* parent, const eng::RectTransform& layout);
eng::Button* Button(eng::Transform* parent, const char* label, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos,
                    eng::Color color, float fontSize);
}  // namespace UiBuild
