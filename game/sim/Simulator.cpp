#include "game/sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/level/LevelData.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GameBallSession.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/framework/GameRandom.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"

namespace {
std::string BrickColorName(BrickColor c) { return std::string(EnumName(c)); }
// World values are floats: print them as the short decimals they stand for, not float noise.
double Num(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; }

using Json = nlohmann::ordered_json;

constexpr float kFrame = 1.0f / 60.0f;
// A volley that has not come back after ten simulated minutes is treated as a stuck game.
constexpr int kMaxFramesPerTurn = 60 * 600;

Json BricksJson(BrickZone& zone) {
  struct Row {
    int y, x;
    Json j;
  };
  std::vector<Row> rows;
  for (int y = 0; y < zone.verCellNum; ++y) {
    for (int x = 0; x < zone.horCellNum; ++x) {
      BrickBase* b = zone.GetBrickWithHolderBrick(x, y);
      if (!b || b->posX != x || b->posY != y || b->State() == BrickBase::EState::Die) continue;
      Json j;
      j["type"] = static_cast<int>(b->data.type);
      j["x"] = x;
      j["y"] = y;
      j["life"] = b->life;
      j["color"] = BrickColorName(b->data.brickColor);
      rows.push_back({y, x, std::move(j)});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  Json arr = Json::array();
  for (auto& r : rows) arr.push_back(std::move(r.j));
  return arr;
}

Json GoalsJson(const LevelData& level) {
  Json arr = Json::array();
  for (const Goal& g : level.levelGoals) {
    Json j;
    j["type"] = static_cast<int>(g.type);
    j["target"] = g.targetNum;
    j["progress"] = g.targetProgress;
    arr.push_back(std::move(j));
  }
  return arr;
}

const char* StateName(const GameController& c) {
  if (c.GameState() != GameController::State::Stop) return "run";
  return c.isWin ? "won" : "lost";
}

std::string ColorAt(std::size_t i) {
  const auto& list = GameBallSession::brickColorList;
  if (list.empty()) return BrickColorName(BrickColor::None);
  return BrickColorName(list[std::min(i, list.size() - 1)]);
}
}  // namespace

int RunSimulator(const SimOptions& o, std::ostream& out, std::ostream& err) {
  eng::Engine engine;
  HeadlessSetup::Install(engine, o.assetsDir, /*draw=*/false);  // nothing is shown: simulate only
  GameRandom::Seed(o.seed);
  GameScene scene = GameScene::Build(engine);
  engine.RunFrames(1, kFrame);

  if (!o.levelFile.empty()) {
    LevelSource::overrideFile = o.levelFile;
    LevelManager::SetSelectLevel(1);
  } else {
    LevelManager::SetSelectLevel(o.mainLevel);
  }
  GameController& controller = *scene.controller;
  controller.StartNewGame(GameMode::Main, LevelType::Main);
  if (!LevelManager::levelLoadError.empty()) {
    err << "brickball sim: " << LevelManager::levelLoadError << "\n";
    return 2;
  }
  engine.RunFrames(1, kFrame);

  Character& cannon = *scene.character;
  BrickZone& zone = *scene.brickZone;
  const LevelData& level = *controller.levelData;

  // Runs after the controller's own turn end (priority -100), once the board has moved.
  int turnEnds = 0;
  Reg::EventDispatcher().AddEventListener(
      AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(&turnEnds, 1, [&turnEnds](AppEvent&) { ++turnEnds; }),
      -101);

  {
    Json start;
    start["event"] = "start";
    start["width"] = level.width;
    start["rows"] = zone.verCellNum;
    start["area"] = {{"left", Num(GameAreaUtils::gameAreaLeftBottom.x)},
                     {"bottom", Num(GameAreaUtils::gameAreaLeftBottom.y)},
                     {"width", Num(GameAreaUtils::gameAreaSize.x)},
                     {"height", Num(GameAreaUtils::gameAreaSize.y)}};
    start["cellSize"] = Num(zone.CellSize());
    const eng::Vec3 p = cannon.transform()->position();
    start["cannon"] = {{"x", Num(p.x)}, {"y", Num(p.y)}};
    start["seed"] = o.seed;
    start["bricks"] = BricksJson(zone);
    out << start.dump() << "\n";
  }

  int turns = 0;
  for (double aim : o.aims) {
    if (o.maxTurns >= 0 && turns >= o.maxTurns) break;
    if (controller.GameState() == GameController::State::Stop) break;
    // Wait for the cannon to be ready: slide finished, nothing in flight.
    engine.RunUntil([&] { return cannon.State() == ECharacterState::None && !cannon.Moving(); }, kMaxFramesPerTurn,
                    kFrame);
    // A press at the aimed point, held one frame, released there: the cannon's own input code turns it
    // into the shot, with its clamp.
    const double rad = aim * 3.14159265358979323846 / 180.0;
    const eng::Vec3 c = cannon.transform()->position();
    const eng::Vec2 target{c.x + static_cast<float>(std::sin(rad)) * 3.0f, c.y + static_cast<float>(std::cos(rad)) * 3.0f};
    auto& input = eng::Engine::Service<eng::Input>();
    const eng::Vec2 screen = eng::Renderer::Current()->camera().WorldToScreen(target);
    const int before = turnEnds;
    input.PressAt(screen);
    engine.Frame(kFrame);
    input.MoveTo(screen);
    engine.Frame(kFrame);
    input.ReleaseAt(screen);
    engine.Frame(kFrame);
    const bool ended = engine.RunUntil([&] { return turnEnds > before; }, kMaxFramesPerTurn, kFrame);
    if (!ended && cannon.State() == ECharacterState::None) continue;  // the press did not fire (clamped below)
    ++turns;
    Json t;
    t["event"] = "turn";
    t["turn"] = turns;
    t["aim"] = aim;
    t["state"] = StateName(controller);
    t["score"] = ScoreController::Instance().TotalScore();
    t["balls"] = cannon.ballCount;
    t["color"] = ColorAt(0);
    t["nextColor"] = ColorAt(1);
    t["moveDownStep"] = zone.moveDownStep;
    t["goals"] = GoalsJson(level);
    t["bricks"] = BricksJson(zone);
    out << t.dump() << "\n";
  }

  Json end;
  end["event"] = "end";
  end["result"] = controller.GameState() == GameController::State::Stop ? (controller.isWin ? "won" : "lost")
                                                                         : "unfinished";
  end["turns"] = turns;
  end["score"] = ScoreController::Instance().TotalScore();
  end["stars"] = ScoreController::Instance().GetStarCount();
  out << end.dump() << "\n";
  return 0;
}
