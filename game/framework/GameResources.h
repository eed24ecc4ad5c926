#pragma once
#include <filesystem>

#include "engine/resources/TextResources.h"

// The game's text resources: levels, CSV tables. The root is the source assets folder unless the
// launcher sets another; the command line can add an overlay folder searched first.
class GameResources {
 public:
  static eng::TextResources& Text();
  static std::filesystem::path DefaultRoot();
};
