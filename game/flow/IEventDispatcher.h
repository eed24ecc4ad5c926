#pragma once
#include <cstdint>

#include "game/flow/AppEvent.h"
#include "game/flow/EventListener.h"

// The bus: listeners per event kind, called at once, on the raising thread, in descending priority.
class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual void AddEventListener(AppEventType type, EventListener listener, std::int32_t priority = 0) = 0;
  // An empty listener removes every listener of the kind.
  virtual void RemoveEventListener(AppEventType type, const EventListener& listener) = 0;
  virtual void RemoveAllEventListeners() = 0;
  virtual void DispatchEvent(AppEvent& evt) = 0;
  virtual bool HasListener(AppEventType type) const = 0;
};
