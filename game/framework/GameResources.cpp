/*
 * Builds the shared text resources on first use, rooted at DefaultRoot.
 */
#include "game/framework/GameResources.h"

std::filesystem::path GameResources::DefaultRoot() { return BRICKBALL_SOURCE_ASSETS; }

eng::TextResources& GameResources::Text() {
  static eng::TextResources resources(DefaultRoot());
  return resources;
}
