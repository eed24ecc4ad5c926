#pragma once
#include <vector>

#include "engine/resources/Templates.h"

// Every visual effect the game shows by name, with the factory of its object: the one list behind
// GameEffectManager. A new effect is its class and one line in GameEffects.cpp.
class GameEffects {
 public:
  struct Effect {
    const char* name;
    eng::Templates::Factory make;
  };
  static const std::vector<Effect>& Effects();
  // Registers every effect's template and lists them all in the effect asset (again is harmless).
  static void Register();
};
