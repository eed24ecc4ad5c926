#pragma once
#include "game/platform/IPlatformAPI.h"

// Desktop and headless runs: no native side, every call does nothing.
class NullPlatformAPI : public IPlatformAPI {
 public:
  void Init() override {}
  std::string Name() const override { return "null"; }
};
