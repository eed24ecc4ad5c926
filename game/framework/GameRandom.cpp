/*
 * Holds the one shared generator, built with kDefaultSeed on first use.
 */
#include "game/framework/GameRandom.h"

RandomGenerator& GameRandom::Generator() {
  static RandomGenerator generator(kDefaultSeed);
  return generator;
}
