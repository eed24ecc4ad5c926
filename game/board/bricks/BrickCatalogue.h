#pragma once
#include <string>
#include <vector>

#include "engine/resources/Templates.h"
#include "game/board/level/BrickType.h"

struct BrickData;
struct LevelData;

// Every brick kind the game can build, by template name (a kind's `BrickData::PrefabAsset()`), with
// the factory of its object. A new kind is one class in its family's folder and one line in
// BrickCatalogue.cpp; nothing else in the board names kinds.
class BrickCatalogue {
 public:
  struct Kind {
    const char* name;
    eng::Templates::Factory make;
  };
  static const std::vector<Kind>& Kinds();
  static bool CanBuild(const std::string& templateName);
  // The first entry of the level (sub-entries included) whose kind the game cannot build, as
  // "brick at (x, y): kind NAME cannot be built" (followed by ": it has no behaviour in this game"
  // for a kind the game gives none); empty when every entry can be built.
  static std::string FirstUnbuildable(const LevelData& level);
  // Kinds that exist in level files but have no behaviour at all (nothing builds them, ever).
  static bool HasNoBehaviour(BrickType type);
};
