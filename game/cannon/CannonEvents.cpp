/*
 * Forwards the cannon's listening and raising to the dispatcher from Reg, wrapping each callback
 * in a listener that carries its owner and event type.
 */
#include "game/cannon/CannonEvents.h"

#include "game/flow/EventDispatcher.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/EventListener.h"

namespace {
// A listener is named by its owner and the event kind, so the owner can remove what it added.
EventListener Named(AppEventType type, const void* owner, EventListener::Fn fn) {
  return EventListener(owner, static_cast<int>(type), std::move(fn));
}
}  // namespace

void CannonEvents::Listen(AppEventType type, const void* owner, Callback cb, int priority) {
  Reg::EventDispatcher().AddEventListener(type, Named(type, owner, [cb = std::move(cb)](AppEvent& e) { cb(e); }),
                                          priority);
}

void CannonEvents::Unlisten(AppEventType type, const void* owner) {
  // The empty function is only a filler: owner and type identify the listener to remove, so the
  // original callback is not needed.
  Reg::EventDispatcher().RemoveEventListener(type, Named(type, owner, [](AppEvent&) {}));
}

void CannonEvents::Raise(AppEventType type) { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), type); }

void CannonEvents::Raise(AppEventType type, std::any value) {
  // The event is a local of this call, so a listener must not keep a reference to it.
  AppEvent evt(type);
  evt.value = std::move(value);
  Reg::EventDispatcher().DispatchEvent(evt);
}

void CannonEvents::ClearAll() { Reg::EventDispatcher().RemoveAllEventListeners(); }
