#include "game/sim/Simulator.h"

#include "game/sim/AimGesture.h"
#include "game/sim/ForkedBranches.h"
#include "game/sim/StepInput.h"
#include "game/sim/TapGesture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileAccess.h"
#include "engine/storage/SaveFailures.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/PlaceholderBrick.h"
#include "game/board/level/LevelData.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GameBallSession.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/EndlessMode.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/flow/ReviveOffer.h"
#include "game/flow/SavedProgress.h"
#include "game/flow/ScoreController.h"
#include "game/framework/GameRandom.h"
#include "game/framework/GameResources.h"
#include "game/framework/table/TableSetter.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/audio/AudioController.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideController.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/LevelRecordManager.h"
#include "game/meta/prop/PropController.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"
#include "game/ui/GameHud.h"
#include "game/ui/GamePanelBottom.h"
#include "engine/core/Time.h"
#include "game/ui/prop/PropUIItem.h"

namespace {
std::string BrickColorName(BrickColor c) { return std::string(EnumName(c)); }
// World values are floats: print them as the short decimals they stand for, not float noise.
double Num(float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; }

using Json = nlohmann::ordered_json;

constexpr float kFrame = 1.0f / 60.0f;
// A volley that has not come back after ten simulated minutes is treated as a stuck game.
constexpr int kMaxFramesPerTurn = 60 * 600;
// How long the player watches balls that are all fired but not yet home before recalling them.
constexpr int kFramesBeforeRecall = 60 * 60;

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

// The cell holders (holes, magic blocks, sinks, conveyors …) by row, then column, each with whether a
// brick stands in it; the bricks inside are listed in `bricks` at the holder's cell.
Json HoldersJson(BrickZone& zone) {
  Json arr = Json::array();
  for (int y = 0; y < zone.verCellNum; ++y) {
    for (int x = 0; x < zone.horCellNum; ++x) {
      auto* h = dynamic_cast<PlaceholderBrick*>(zone.GetBrick(x, y));
      if (!h || h->posX != x || h->posY != y || h->State() == BrickBase::EState::Die) continue;
      Json j;
      j["type"] = static_cast<int>(h->data.type);
      j["x"] = x;
      j["y"] = y;
      j["holding"] = h->InSideBrick != nullptr;
      arr.push_back(std::move(j));
    }
  }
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

const char* ModeName(SimOptions::Mode m) {
  switch (m) {
    case SimOptions::Mode::Endless: return "endless";
    case SimOptions::Mode::Challenge: return "challenge";
    default: return "main";
  }
}

// Without --data-dir the run plays a fresh player in a folder of its own, removed afterwards: the same
// arguments print the same bytes whatever a real profile holds.
struct SimStorage {
  std::string scratch;
  std::string home;  // the working folder before a branching run moved into its scratch folder
  bool ok = true;
  SimStorage(const std::string& dataDir, bool branching) {
    std::string dir = dataDir;
    if (dir.empty()) {
      scratch = MakeScratch();
      dir = scratch;
      if (scratch.empty() && branching) ok = false;
    }
    if (branching && ok) {
      // The data folder is named from the working folder, so a copy of the game moves to a copy of the
      // folder by changing its working folder alone, whatever the stores opened already hold.
      std::error_code ec;
      home = std::filesystem::current_path(ec).string();
      std::filesystem::create_directory(scratch + "/data", ec);
      std::filesystem::current_path(scratch, ec);
      if (ec) ok = false;
      dir = "data";
    }
    SavedProgress::UseDataFolder(dir);
    // A failed save ends the run with one line of its own instead of a warning each time.
    eng::SaveFailures::SetEcho(false);
  }
  // In a copy of the game: a private copy of the data folder, so copies never see each other's saves.
  bool Branch() {
    const std::string from = scratch;
    const std::string to = MakeScratch();
    if (to.empty()) return false;
    std::error_code ec;
    std::filesystem::copy(from + "/data", to + "/data", std::filesystem::copy_options::recursive, ec);
    if (!ec) std::filesystem::current_path(to, ec);
    scratch = to;
    return !ec;
  }
  // A copy's folder goes with it (a copy ends without running destructors).
  void DropBranch() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
  ~SimStorage() {
    eng::SaveFailures::SetEcho(true);
    ReviveOffer::answer = nullptr;
    LevelSource::overrideFile.clear();
    SavedProgress::UseDataFolder("");
    std::error_code ec;
    if (!home.empty()) std::filesystem::current_path(home, ec);
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
  }
  static std::string MakeScratch() {
    std::string templ = (std::filesystem::temp_directory_path() / "brickball-sim-XXXXXX").string();
    return mkdtemp(templ.data()) ? templ : std::string();
  }
};

// The props as the run plays them: a level file opens every prop; tips are not shown (a tip's window
// would take the next press for itself).
struct SimProps {
  explicit SimProps(bool unlockAll) {
    PropUIItem::everyPropUnlocked = unlockAll;
    PropUIItem::showTip = [](const std::string&) {};
  }
  ~SimProps() {
    PropUIItem::everyPropUnlocked = false;
    PropUIItem::showTip = nullptr;
  }
};

Json PropStockJson() {
  Json j = Json::object();
  for (int id = 1; id <= 5; ++id) j[std::to_string(id)] = CurrencyManager::Instance().PropByID(id);
  return j;
}

std::string PressResult(const PropUIItem::Press& p) {
  switch (p.outcome) {
    case PropUIItem::Press::Outcome::Locked: return "Locked";
    case PropUIItem::Press::Outcome::NoCoins: return "NoCoins";
    default: return std::string(EnumName(p.state));
  }
}

std::string ColorAt(std::size_t i) {
  const auto& list = GameBallSession::brickColorList;
  if (list.empty()) return BrickColorName(BrickColor::None);
  return BrickColorName(list[std::min(i, list.size() - 1)]);
}
}  // namespace

int RunSimulator(const SimOptions& options, std::ostream& out, std::ostream& err) {
  return RunSimulator(options, std::cin, out, err);
}

int RunSimulator(const SimOptions& options, std::istream& in, std::ostream& sink, std::ostream& err) {
  SimOptions o = options;
  // A run that branches works in a scratch folder of its own: files it is given are found from anywhere.
  if (o.stdinSteps) {
    std::error_code ec;
    if (!o.levelFile.empty()) o.levelFile = std::filesystem::absolute(o.levelFile, ec).string();
    if (!o.assetsDir.empty()) o.assetsDir = std::filesystem::absolute(o.assetsDir, ec).string();
  }
  // Every line goes through this stream, whose buffer a copy of the game points elsewhere.
  std::ostream out(sink.rdbuf());
  std::string error;
  // Playing on with a folder that cannot be used would report progress that is never kept, or levels
  // that are not the ones asked for.
  if (!o.dataDir.empty() && !eng::FileAccess::PrepareFolder(o.dataDir, error)) {
    err << "brickball sim: --data-dir " << error << "\n";
    return 2;
  }
  if (!o.assetsDir.empty() && !eng::FileAccess::CheckFolder(o.assetsDir, error)) {
    err << "brickball sim: --assets " << error << "\n";
    return 2;
  }
  SimStorage storage(o.dataDir, o.stdinSteps);
  if (!storage.ok) {
    err << "brickball sim: cannot make a scratch folder in " << std::filesystem::temp_directory_path().string() << "\n";
    return 2;
  }
  eng::Engine engine;
  HeadlessSetup::Install(engine, o.assetsDir, /*draw=*/false);  // nothing is shown: simulate only
  // The tables are bound once, before anything reads them; a bad table stops the run.
  if (!TableSetter::BindAll(GameResources::Text(), error)) {
    err << "brickball sim: " << error << "\n";
    return 2;
  }
  PropController::RegisterDefaultHandlers();
  SimProps props(o.mode == SimOptions::Mode::Level);
  // A level file has no number: only its bricks' hints (the iron triangle, the ice) can open.
  GuideController::numberedLevelHints = o.mode != SimOptions::Mode::Level;
  GameRandom::Seed(o.seed);
  SoundHelper::Reset();
  GameScene scene = GameScene::Build(engine);
  // --sounds: a line per clip heard, in the order played; the clips of the first game's set-up wait
  // for its start line, which stays the first.
  const double startTime = eng::Time::time();
  bool started = false;
  std::vector<std::string> heldLines;
  if (o.sounds && scene.audio) {
    scene.audio->onClipPlayed = [&](const std::string& clip) {
      Json line;
      line["event"] = "sound";
      line["clip"] = clip;
      line["t"] = std::round((eng::Time::time() - startTime) * 1e6) / 1e6;
      if (started) out << line.dump() << "\n";
      else heldLines.push_back(line.dump());
    };
  }
  // A line per tutorial opened, held like the sounds until the start line.
  GuideReport::onOpened = [&](const std::string& key) {
    Json line;
    line["event"] = "guide";
    line["key"] = key;
    if (started) out << line.dump() << "\n";
    else heldLines.push_back(line.dump());
  };
  struct Unhook {
    AudioController* audio;
    ~Unhook() {
      if (audio) audio->onClipPlayed = nullptr;
      GuideReport::onOpened = nullptr;
      GuideController::numberedLevelHints = true;
    }
  } unhook{scene.audio};
  engine.RunFrames(1, kFrame);

  SavedProgress::Load();
  if (o.revive == SimOptions::Revive::Coins) ReviveOffer::answer = ReviveOffer::PayWithCoins;

  GameMode mode = GameMode::Main;
  LevelType levelType = LevelType::Main;
  switch (o.mode) {
    case SimOptions::Mode::Level:
      LevelSource::overrideFile = o.levelFile;
      LevelManager::SetSelectLevel(1);
      break;
    case SimOptions::Mode::Main:
      // A given number is played as that numbered level; the saved selection with its own type.
      if (o.mainLevel > 0) LevelManager::SetSelectLevel(o.mainLevel);
      else levelType = LevelType::None;
      break;
    case SimOptions::Mode::Endless: mode = GameMode::Endless; break;
    case SimOptions::Mode::Challenge: mode = GameMode::Challenge; break;
  }
  GameController& controller = *scene.controller;
  controller.StartNewGame(mode, levelType);
  if (!LevelManager::levelLoadError.empty()) {
    err << "brickball sim: " << LevelManager::levelLoadError << "\n";
    return 2;
  }
  engine.RunFrames(1, kFrame);
  // A won level moves the selection on; the record asked for at the end is the one just played.
  const int playedLevel = LevelManager::currentSelectLevel;
  const LevelType playedType = controller.levelData->levelType;

  Character& cannon = *scene.character;
  BrickZone& zone = *scene.brickZone;

  // Runs after the controller's own turn end (priority -100), once the board has moved.
  int turnEnds = 0;
  Reg::EventDispatcher().AddEventListener(
      AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(&turnEnds, 1, [&turnEnds](AppEvent&) { ++turnEnds; }),
      -101);
  // A challenge level won starts the next one; a run with every level won ends on its own.
  int restarts = 0;
  bool runComplete = false;
  int runScore = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::RESTART_GAME,
                                          EventListener(&restarts, 1, [&](AppEvent&) { ++restarts; }), 1);
  struct Unlisten {
    int* a;
    int* b;
    ~Unlisten() {
      Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                                 EventListener(a, 1, [](AppEvent&) {}));
      Reg::EventDispatcher().RemoveEventListener(AppEventType::RESTART_GAME, EventListener(b, 1, [](AppEvent&) {}));
    }
  } unlisten{&turnEnds, &restarts};
  // When the last volley was fired (game time), for --withdraw.
  int shots = 0;
  double shotTime = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(&shots, 1, [&](AppEvent&) {
                                            ++shots;
                                            shotTime = eng::Time::time();
                                          }),
                                          1);
  struct UnlistenShots {
    int* s;
    ~UnlistenShots() {
      Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(s, 1, [](AppEvent&) {}));
    }
  } unlistenShots{&shots};
  bool withdrawDue = false;
  double withdrawAfter = 0;

  auto printStart = [&] {
    const LevelData& level = *controller.levelData;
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
    start["mode"] = ModeName(o.mode);
    if (o.mode == SimOptions::Mode::Endless) start["level"] = nullptr;
    else if (o.mode == SimOptions::Mode::Challenge) start["level"] = ChallengeManager::Instance().level;
    else start["level"] = LevelManager::currentSelectLevel;
    start["levelType"] = std::string(EnumName(level.levelType));
    start["holders"] = HoldersJson(zone);
    out << start.dump() << "\n";
    if (!started) {
      started = true;
      for (const std::string& line : heldLines) out << line << "\n";
      heldLines.clear();
    }
  };
  printStart();

  // After a game ends: the win flourish and settlement, a revive offer, or the next challenge level.
  auto playOutEnd = [&] {
    const int revivesBefore = zone.reviveTimes;
    const int restartsBefore = restarts;
    engine.RunUntil([&] { return GameEndBanner::shown || controller.GameState() != GameController::State::Stop; },
                    kMaxFramesPerTurn, kFrame);
    if (o.mode == SimOptions::Mode::Challenge && ChallengeManager::Instance().IsComplete()) {
      runComplete = true;
      runScore = ChallengeManager::Instance().totalScore;
    } else if (zone.reviveTimes > revivesBefore && controller.GameState() != GameController::State::Stop) {
      Json r;
      r["event"] = "revive";
      r["revives"] = zone.reviveTimes;
      r["wallet"] = CurrencyManager::Instance().Coins();
      out << r.dump() << "\n";
    } else if (restarts > restartsBefore && !runComplete) {
      engine.RunFrames(1, kFrame);
      printStart();
    }
  };

  int turns = 0;
  // A volley that needed the recall button, and one that did not come home even then, for a try's report.
  bool recalled = false, stuck = false;
  auto canPlay = [&] {
    return !runComplete && !(o.maxTurns >= 0 && turns >= o.maxTurns) &&
           controller.GameState() != GameController::State::Stop;
  };
  // One step as the player takes it, its lines written to out.
  auto playStep = [&](const SimOptions::Step& step) {
    // Wait for the cannon to be ready: slide finished, nothing in flight.
    engine.RunUntil([&] { return cannon.State() == ECharacterState::None && !cannon.Moving(); }, kMaxFramesPerTurn,
                    kFrame);
    if (step.kind == SimOptions::Step::Kind::Tap) {
      Json tap;
      tap["event"] = "tap";
      tap["x"] = step.x;
      tap["y"] = step.y;
      tap["taken"] = TapGesture::Tap(engine, cannon, zone, step.x, step.y, kFrame);
      out << tap.dump() << "\n";
      return;
    }
    if (step.kind == SimOptions::Step::Kind::Withdraw) {
      withdrawDue = true;
      withdrawAfter = step.seconds;
      return;
    }
    if (step.kind == SimOptions::Step::Kind::Prop) {
      // The press goes to the prop's button in the bottom bar; iron has none and is pressed as if it had.
      PropUIItem* button = nullptr;
      for (PropUIItem* item : scene.hud->bottom->propUiItems)
        if (item->boundId == step.prop && item->gameObject()->activeInHierarchy()) button = item;
      const PropUIItem::Press press = button ? button->OnClick() : PropUIItem::PressProp(step.prop);
      engine.RunFrames(1, kFrame);
      Json p;
      p["event"] = "prop";
      p["id"] = step.prop;
      p["result"] = PressResult(press);
      p["coins"] = CurrencyManager::Instance().Coins();
      p["stock"] = CurrencyManager::Instance().PropByID(step.prop);
      out << p.dump() << "\n";
      // A bomb line can clear the last bricks: the game then ends as after a volley.
      if (controller.GameState() == GameController::State::Stop) playOutEnd();
      return;
    }
    const double aim = step.aim;
    const int before = turnEnds;
    const int shotsBefore = shots;
    AimGesture::Fire(engine, cannon, aim, kFrame);
    // The undo button, pressed the given time after the shot while the volley is still out.
    if (withdrawDue && shots > shotsBefore) {
      const double wait = withdrawAfter;
      withdrawDue = false;
      engine.RunUntil([&] { return turnEnds > before || eng::Time::time() - shotTime >= wait - 1e-9; },
                      kMaxFramesPerTurn, kFrame);
      if (turnEnds == before && scene.hud && scene.hud->bottom->FunctionShown()) {
        const GamePanelBottom::Withdraw w = scene.hud->bottom->Function_BackToStart();
        if (w != GamePanelBottom::Withdraw::NotOffered) {
          Json j;
          j["event"] = "withdraw";
          j["ok"] = w == GamePanelBottom::Withdraw::Done;
          j["coins"] = CurrencyManager::Instance().Coins();
          out << j.dump() << "\n";
        }
      }
    }
    bool ended = engine.RunUntil([&] { return turnEnds > before || cannon.State() != ECharacterState::Hit; },
                                 kMaxFramesPerTurn, kFrame);
    ended = turnEnds > before ||
            engine.RunUntil([&] { return turnEnds > before; }, kFramesBeforeRecall, kFrame);
    // A ball caught in a loop the repairs miss would keep the turn open for good: after a minute with
    // every ball fired, the player presses the recall button.
    if (!ended && cannon.IsWorkingStatus()) {
      recalled = true;
      cannon.JumpToNextTurn();
      ended = engine.RunUntil([&] { return turnEnds > before; }, kMaxFramesPerTurn, kFrame);
    }
    if (!ended && cannon.State() == ECharacterState::None) return;  // the press did not fire (clamped below)
    if (!ended) stuck = true;  // still out after the recall: it never came home
    ++turns;
    const LevelData& level = *controller.levelData;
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
    t["coins"] = ScoreController::Instance().Coins;
    t["stars"] = ScoreController::Instance().GetStarCount();
    t["revives"] = zone.reviveTimes;
    t["holders"] = HoldersJson(zone);
    t["props"] = PropStockJson();
    // The cannon's life after the turn (thrown bombs taken); null while it is unlimited.
    if (cannon.maxLife < INT_MAX) t["cannonLife"] = cannon.currentLife;
    else t["cannonLife"] = nullptr;
    out << t.dump() << "\n";

    if (controller.GameState() != GameController::State::Stop) return;
    playOutEnd();
  };

  auto printEnd = [&]() -> int {
    const bool challenge = o.mode == SimOptions::Mode::Challenge;
    Json end;
    end["event"] = "end";
    if (runComplete)
      end["result"] = "won";
    else if (GameEndBanner::shown)
      end["result"] = GameEndBanner::won ? "won" : "lost";  // a bonus level ends as won even when the board reached the cannon
    else
      end["result"] = controller.GameState() == GameController::State::Stop ? (controller.isWin ? "won" : "lost")
                                                                             : "unfinished";
    end["turns"] = turns;
    if (challenge)
      end["score"] = runComplete ? runScore : ChallengeManager::Instance().totalScore;
    else
      end["score"] = ScoreController::Instance().TotalScore();
    // A whole run has no stars of its own.
    end["stars"] = runComplete ? 0 : ScoreController::Instance().GetStarCount();
    end["coins"] = CurrencyManager::Instance().Coins();
    if (o.mode == SimOptions::Mode::Endless) end["best"] = EndlessMode::Best();
    else if (challenge) end["best"] = ChallengeManager::Best();
    else if (o.mode == SimOptions::Mode::Main && playedType != LevelType::Bonus)
      end["best"] = LevelRecordManager::Instance().GetLevelRecord(playedLevel).star;
    out << end.dump() << "\n";
    // Progress the player would lose: the game was played, but what it earned is not kept.
    if (eng::SaveFailures::Any()) {
      err << "brickball sim: cannot save " << eng::SaveFailures::First() << "\n";
      return 1;
    }
    return 0;
  };

  if (!o.stdinSteps) {
    for (const SimOptions::Step& step : o.steps) {
      if (!canPlay()) break;
      playStep(step);
    }
    return printEnd();
  }

  // --stdin: a command a line. After each one a ready line tells the caller that every line it asked for
  // is out; without the ready lines and the try reports the output is that of a plain run of the steps.
  StepInput input(in);
  auto ready = [&] {
    Json r;
    r["event"] = "ready";
    r["turns"] = turns;
    r["over"] = !canPlay();
    out << r.dump() << "\n";
    out.flush();
  };
  ready();
  while (true) {
    std::string error;
    const std::optional<StepInput::Command> c = input.Next(error);
    if (!c) {
      out.flush();
      err << "brickball sim: " << error << "\n";
      return 2;
    }
    if (c->kind == StepInput::Command::Kind::End) break;
    if (c->kind == StepInput::Command::Kind::Step) {
      if (canPlay()) playStep(c->step);  // left-over steps are ignored, as on the command line
      ready();
      continue;
    }
    // A try: each list of aims plays on in a copy of the game, which prints what a plain run of the
    // steps so far and these aims would print from here on, its end line included.
    out.flush();
    const auto reports = ForkedBranches::Run(
        c->tries.size(), o.jobs,
        [&](std::size_t i) -> std::string {
          std::ostringstream lines;
          out.rdbuf(lines.rdbuf());
          if (!storage.Branch()) return "";
          recalled = stuck = false;
          for (double aim : c->tries[i]) {
            if (!canPlay()) break;
            SimOptions::Step s;
            s.aim = aim;
            playStep(s);
          }
          const int status = printEnd();
          out.flush();
          storage.DropBranch();
          const std::string text = lines.str();
          Json head;
          head["event"] = "try";
          head["aims"] = c->tries[i];
          head["lines"] = std::count(text.begin(), text.end(), '\n');
          head["recalled"] = recalled;
          head["stuck"] = stuck;
          head["status"] = status;
          return head.dump() + "\n" + text;
        },
        error);
    if (!reports) {
      err << "brickball sim: try: " << error << "\n";
      return 2;
    }
    for (const std::string& r : *reports) out << r;
    ready();
  }
  return printEnd();
}
