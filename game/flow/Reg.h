#pragma once
#include <memory>
#include <string>

#include "game/flow/EventDispatcher.h"
#include "game/platform/IPlatformAPI.h"

// Process-wide services, made on first use: the one event bus and the platform bridge.
class Reg {
 public:
  static ::EventDispatcher& EventDispatcher();
  // The bridge to the native side; a do-nothing bridge until one is installed.
  static IPlatformAPI& PlatformAPI();
  static void SetPlatformAPI(std::unique_ptr<IPlatformAPI> api);

  static inline bool IsNOAdFree = false;
  static inline bool IsTestMode = false;
  static constexpr const char* PackageName = "com.varrow.brickball";

  // "<package>.<className>", the name the native side knows a class by.
  static std::string GetJavaClassName(const std::string& className);
};
