// Reading and checking an 11-column level of 150 entries, the size of a large designed level.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/LevelJson.h"

namespace {

std::string MakeLevel() {
  nlohmann::json bricks = nlohmann::json::array();
  const char* colors[] = {"Red", "Green", "Blue", "Yellow", "Purple"};
  for (int i = 0; i < 150; ++i) {
    // Fills rows of 11 from row 3 upwards: entry 0 is at (0, 3), entry 149 at (6, 16). Life cycles
    // through 1 to 17.
    const int x = i % 11, y = 3 + i / 11;
    nlohmann::json b = {{"x", x}, {"y", y}, {"life", 1 + i % 17}};
    switch (i % 5) {
      case 0:
      // The index stays within 0 to 3: for i = 11 it is 1 + 2 % 3 = 3, Yellow.
      case 1: b["type"] = 1; b["brickColor"] = colors[i % 5 + (i / 5) % 3]; break;
      case 2: b["type"] = 20; break;
      case 3: b["type"] = 2; b["interfaceEntity"] = {{"$type", "TriangleTileInfo"}, {"triangleType", "TR"}}; break;
      default: b["type"] = 40; b["subBrick"] = {{"type", 1}, {"life", 4}}; break;
    }
    bricks.push_back(b);
  }
  // An indent of 1 puts line breaks and spaces into the text, so the parser has whitespace to skip
  // as well.
  return nlohmann::json{{"width", 11}, {"height", 14}, {"ballNum", 20}, {"bricks", bricks}}.dump(1);
}

void BM_LevelLoad(benchmark::State& state) {
  const std::string text = MakeLevel();
  for (auto _ : state) {
    // Parsed anew each round, so PrepareForPlay starts from a level it hasn't handled yet. The
    // text itself is built once, outside the timing.
    LevelData level = LevelJson::Parse(text, "bench");
    LevelDataUtils::PrepareForPlay(level, LevelType::Main);
    benchmark::DoNotOptimize(level.levelGoals.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_LevelLoad);

}  // namespace
