#pragma once
#include <vector>

#include "engine/resources/Templates.h"

// Every pooled effect the game shows by name, with the template that builds it. A new effect is one
// class and one line in EffectRegistry.cpp.
class EffectRegistry {
 public:
  struct Effect {
    const char* name;
    eng::Templates::Factory make;
  };
  static const std::vector<Effect>& Effects();
  // Registers every template and makes the effect list the asset GameEffectManager draws from.
  static void RegisterAll();
};
