#pragma once
#include <any>
#include <functional>

#include "game/flow/AppEvent.h"
#include "game/flow/AppEventType.h"
#include "game/flow/Reg.h"

// The cannon's doorway to the event bus: listeners are keyed by their owner so the owner removes them.
class CannonEvents {
 public:
  using Callback = std::function<void(const AppEvent&)>;
  static void Listen(AppEventType type, const void* owner, Callback cb, int priority = 0);
  static void Unlisten(AppEventType type, const void* owner);
  static void Raise(AppEventType type);
  static void Raise(AppEventType type, std::any value);
  static void ClearAll();
};
