/*
 * Puts the process-wide state that game dialogs read (level selection, score, game mode, platform,
 * time scale) into a known condition around each test, and collects what the dialogs emit. SetUp
 * attaches bus listeners and report sinks that append to the fixture's vectors; a test then opens
 * a dialog, runs frames, finds a button by its label, clicks it and reads the vectors. The
 * listeners and sinks capture the fixture itself, so TearDown has to detach them before it is
 * destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/level/LevelData.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/EventDispatcher.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/platform/NullPlatformAPI.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/DialogReport.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/GameEndDialog2.h"
#include "tests/meta/MetaDataFolder.h"

// The game dialogs over a bare engine with a fresh data folder: what they raise on the bus and
// report to analytics is recorded, and buttons are pressed the way a player does.
class GameDialogFixture : public MetaDataFolder {
 protected:
  // One event as it came over the bus; info stays empty when the event carried no GameModeInfo.
  struct Raised {
    AppEventType type;
    std::optional<GameModeInfo> info;
  };
  using Report = std::tuple<std::string, std::string, std::string>;

  // SetUp and TearDown both loop over this list. An event missing from it is not recorded, so
  // Count gives 0 for it however often it is raised.
  static constexpr AppEventType kWatched[] = {AppEventType::RESTART_GAME, AppEventType::BACK_HOME,
                                              AppEventType::GO_GAME};

  void SetUp() override {
    MetaDataFolder::SetUp();
    Dialog::ResetAll();
    eng::Time::SetTimeScale(1);
    audio = engine.Emplace<eng::Audio>();
    audio->SetBackend(std::make_unique<eng::RecordingAudio>());
    Reg::SetPlatformAPI(std::make_unique<NullPlatformAPI>());
    GameDialogTemplates::EnsureRegistered();
    for (AppEventType t : kWatched)
      Reg::EventDispatcher().AddEventListener(t, eng_listener(t), 0);
    DialogReport::reportSink = [this](const std::string& c, const std::string& a, const std::string& l) {
      reports.emplace_back(c, a, l);
    };
    DialogReport::eventSink = [this](const std::string& n) { customEvents.push_back(n); };
    LevelManager::currentSelectLevel = 1;
    LevelManager::currentMaxLevel = 1;
    // A new object for each test, so goals, bricks or a level type written into it do not reach
    // the next one.
    LevelManager::currentLevelData = std::make_shared<LevelData>();
    LevelManager::currentLevelData->levelType = LevelType::Main;
    BonusLevelManager::Instance().finishBonusLevel.clear();
    GameModeDispatcher::Instance().gameMode = GameMode::Main;
    LevelEndSettlement::NewGame();  // each test plays a game of its own
    ScoreController& s = ScoreController::Instance();
    s.Coins = 0;
    s.totalScore = 0;
    s.maxScore = 900;
    GameEndDialog2::rateUsOpener = nullptr;
  }

  void TearDown() override {
    Dialog::ResetAll();
    for (AppEventType t : kWatched) Reg::EventDispatcher().RemoveEventListener(t, eng_listener(t));
    DialogReport::reportSink = nullptr;
    DialogReport::eventSink = nullptr;
    GameEndDialog2::rateUsOpener = nullptr;
    LevelManager::currentLevelData.reset();
    LevelManager::currentSelectLevel = 1;
    BonusLevelManager::Instance().finishBonusLevel.clear();
    GameModeDispatcher::Instance().gameMode = GameMode::None;
    ScoreController::Instance().Coins = 0;
    ScoreController::Instance().totalScore = 0;
    eng::Time::SetTimeScale(1);
    Reg::SetPlatformAPI(std::make_unique<NullPlatformAPI>());
    MetaDataFolder::TearDown();
  }

  // Built afresh for adding and again for removing. Closures cannot be compared, so the owner
  // pointer and the event number must be the same in both calls.
  EventListener eng_listener(AppEventType t) {
    return EventListener(this, static_cast<int>(t), [this](AppEvent& e) {
      Raised r{e.Type, std::nullopt};
      // The payload is copied, so the record can be read after the event is gone.
      if (const GameModeInfo* info = e.ValuePtr<GameModeInfo>()) r.info = *info;
      raised.push_back(r);
    });
  }

  // Frames of real time; enough for every opening animation by default.
  void Frames(int n = 45) { engine.RunFrames(n); }
  // Rounds to the nearest frame at 60 a second: 0.33 s is 19.8 frames and runs 20.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  // A press and a release on the middle of the button, as the player does it.
  void Click(eng::Button* button) {
    // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
    // goes on after the click.
    ASSERT_NE(button, nullptr);
    auto* rt = button->gameObject()->GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = rt->canvas();
    ASSERT_NE(canvas, nullptr);
    // The rect is in canvas units while the input takes screen points, hence the conversion.
    eng::Vec2 p = canvas->CanvasToScreen().Apply(rt->rect().center());
    input.PressAt(p);
    engine.Frame(1 / 60.0f);
    input.ReleaseAt(p);
    engine.Frame(1 / 60.0f);
  }

  // The button on screen whose label reads `label` on dialog d.
  static eng::Button* ButtonOf(Dialog* d, const std::string& label) {
    if (!d) return nullptr;
    eng::Button* found = nullptr;
    Walk(d->gameObject()->transform(), [&](eng::GameObject* go) {
      // Walk cannot be stopped early, so later matches are ignored and the first in
      // parent-before-child order wins.
      if (found) return;
      auto* b = go->GetComponent<eng::Button>();
      // Inactive buttons are passed over, so a null result also means that the dialog does not
      // offer the button.
      if (!b || !go->activeInHierarchy()) return;
      if (auto* t = go->GetComponentInChildren<eng::Text>(true); t && t->text == label) found = b;
    });
    return found;
  }
  template <class F>
  static void Walk(eng::Transform* t, F&& f) {
    f(t->gameObject());
    for (eng::Transform* c : t->children()) Walk(c, f);
  }

  // What the game does with the back key while dialogs are open.
  bool PressBack() {
    bool used = Dialog::TryCloseDialog();
    engine.Frame(1 / 60.0f);
    return used;
  }

  static int Showing(const std::string& name) {
    int n = 0;
    // The name is given without the suffix: "X" counts objects called "X(Clone)". Each comparison
    // adds 0 or 1.
    for (Dialog* d : Dialog::ShowingDialogs()) n += d->gameObject()->name() == name + "(Clone)";
    return n;
  }
  // Searches from the back of the showing list and skips dialogs of other types; null when no tip
  // is open.
  static TipsDialog* TopTip() {
    auto all = Dialog::ShowingDialogs();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if (auto* t = dynamic_cast<TipsDialog*>(*it)) return t;
    return nullptr;
  }
  int Count(AppEventType t) const {
    int n = 0;
    for (auto& r : raised) n += r.type == t;
    return n;
  }

  eng::Engine engine;
  // Must stay below engine: members are initialised in declaration order and this one needs the
  // engine built.
  eng::Input& input = eng::Input::Install(engine);
  eng::Audio* audio = nullptr;
  std::vector<Raised> raised;
  std::vector<Report> reports;
  std::vector<std::string> customEvents;
};
