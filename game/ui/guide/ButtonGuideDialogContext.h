#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/meta/guide/EGuideType.h"
#include "game/ui/dialog/DialogContext.h"

// The hint to show (T), its text (Msg) and the world point of the object it points at.
struct ButtonGuideDialogContext : DialogContext {
  ButtonGuideDialogContext() = default;
  ButtonGuideDialogContext(EGuideType t, std::string msg, eng::Vec3 at) : T(t), Msg(std::move(msg)), at(at) {}
  EGuideType T = EGuideType::ChangeBall;
  std::string Msg;
  eng::Vec3 at{};
};
