#pragma once
#include "game/meta/guide/EGuideType.h"
#include "game/ui/dialog/DialogContext.h"

namespace eng {
class GameObject;
}

// The prop hint to show (T) and the prop's button it points at (G; none: the hint has no button lit).
struct PropGuideDialogContext : DialogContext {
  PropGuideDialogContext() = default;
  PropGuideDialogContext(EGuideType t, eng::GameObject* g) : T(t), G(g) {}
  EGuideType T = EGuideType::Prop_SuperAnim;
  eng::GameObject* G = nullptr;
};
