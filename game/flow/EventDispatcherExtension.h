#pragma once
#include <utility>

#include "game/flow/IEventDispatcher.h"
#include "game/flow/MultiValue.h"

// The one way game code raises events: no value, one value, or two to five values as a MultiValue.
struct EventDispatcherExtension {
  static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type) {
    AppEvent evt(type);
    dispatcher.DispatchEvent(evt);
  }
  template <class T>
  static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type, T&& value) {
    AppEvent evt = AppEvent::Create(type, std::forward<T>(value));
    dispatcher.DispatchEvent(evt);
  }
  template <class T1, class T2, class... Rest>
    requires(sizeof...(Rest) <= 3)
  static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type, T1&& v1, T2&& v2, Rest&&... rest) {
    AppEvent evt = AppEvent::Create(
        type, MultiValue::Create(std::forward<T1>(v1), std::forward<T2>(v2), std::forward<Rest>(rest)...));
    dispatcher.DispatchEvent(evt);
  }
};
