#pragma once
#include "tests/flow/SceneFixture.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/ui/GameHud.h"

// The game scene with its HUD, and a player who clicks UI elements.
class HudFixture : public SceneFixture {
 protected:
  GameHud& hud() { return *scene_.hud; }
  eng::Input& input() { return eng::Engine::Service<eng::Input>(); }

  // Press and release on the centre of an element, one frame each.
  void Click(eng::RectTransform* rt) { ClickCanvas(rt, rt->rect().center()); }
  void ClickCanvas(eng::RectTransform* anyOnCanvas, eng::Vec2 canvasPoint) {
    const eng::Vec2 px = anyOnCanvas->canvas()->CanvasToScreen().Apply(canvasPoint);
    input().PressAt(px);
    engine().Frame(kFrame);
    input().ReleaseAt(px);
    engine().Frame(kFrame);
  }
  template <class T>
  static eng::RectTransform* Rect(T* component) {
    return component->gameObject()->template GetComponent<eng::RectTransform>();
  }

  // Uses this level text for every game started from now on, without starting one.
  void UseLevel(const std::string& json) {
    levelPath_ = (std::filesystem::temp_directory_path() /
                  ("bb_hud_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".json"))
                     .string();
    std::ofstream(levelPath_) << json;
    LevelSource::overrideFile = levelPath_;
    LevelManager::SetSelectLevel(1);
  }

  static void Raise(AppEventType type) { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), type); }
  template <class T>
  static void Raise(AppEventType type, T value) {
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), type, value);
  }
};

// Counts the events of one kind (and keeps their values) while it lives; it listens before anyone else.
struct EventLog {
  AppEventType type;
  std::vector<AppEvent> seen;
  explicit EventLog(AppEventType t) : type(t) {
    Reg::EventDispatcher().AddEventListener(
        type, EventListener(this, 7, [this](AppEvent& e) {
          AppEvent copy(e.Type);
          copy.value = e.value;
          seen.push_back(copy);
        }), 1000);
  }
  ~EventLog() { Reg::EventDispatcher().RemoveEventListener(type, EventListener(this, 7, [](AppEvent&) {})); }
  int count() const { return static_cast<int>(seen.size()); }
};
