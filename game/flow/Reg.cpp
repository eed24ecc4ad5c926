/*
 * Keeps the event bus and the platform bridge in function-local statics, so each is built on first
 * call, whatever the start-up order of other globals.
 */
#include "game/flow/Reg.h"

#include "game/platform/NullPlatformAPI.h"

namespace {
std::unique_ptr<IPlatformAPI>& PlatformSlot() {
  static std::unique_ptr<IPlatformAPI> api = std::make_unique<NullPlatformAPI>();
  return api;
}
}  // namespace

::EventDispatcher& Reg::EventDispatcher() {
  static ::EventDispatcher bus;
  return bus;
}

IPlatformAPI& Reg::PlatformAPI() { return *PlatformSlot(); }

void Reg::SetPlatformAPI(std::unique_ptr<IPlatformAPI> api) {
  // Null restores the do-nothing bridge, so the slot is never empty. The old bridge is destroyed
  // here, which ends references earlier taken from PlatformAPI().
  PlatformSlot() = api ? std::move(api) : std::make_unique<NullPlatformAPI>();
}

std::string Reg::GetJavaClassName(const std::string& className) {
  return std::string(PackageName) + "." + className;
}
