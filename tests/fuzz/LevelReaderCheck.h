#pragma once
// Level files come from the assets folder, from --assets and from `brickball sim --level`: any bytes.
// A level is either refused with one short line or read, and a level that was read writes back to text
// that reads as the same level.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/LevelJson.h"
#include "game/board/level/LevelLoader.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

inline void CheckLevelReader(std::string_view input) {
  const std::string text(input);
  LevelLoadResult loaded = LevelLoader::LoadText(text, "fuzz.json");
  if (!loaded) {
    RequireShortLine(loaded.error, "a refused level is named in one short line");
    return;
  }
  const std::string written = LevelJson::Write(*loaded.level);
  LevelLoadResult again = LevelLoader::LoadText(written, "rewritten.json");
  Require(bool(again), "a level that was read writes back readable", again.error);
  Require(LevelJson::Write(*again.level) == written, "a level reads back as itself", written.substr(0, 300));

  // What the board and the main mode do with a level next.
  LevelDataUtils::TransToDictionary(loaded.level->bricks);
  LevelLoader::PrepareForPlay(std::move(loaded), "fuzz.json", LevelType::Main);
}

}  // namespace fuzzcheck
