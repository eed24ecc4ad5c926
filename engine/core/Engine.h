#pragma once
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

// Runs frames: fixed steps, update, late update, drawing, end of frame and destruction, in that order.
// Services (renderer, audio, input, tweens…) attach as typed singletons and through phase hooks, so the
// core knows none of them. The newest Engine is the current one; tests make their own.
class Engine {
 public:
  enum class Hook { FrameBegin, AfterFixedStep, AfterUpdate, AfterLateUpdate, Render, EndOfFrame, FrameEnd };
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;  // a long stall is not caught up beyond this

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }
  Scene& scene() { return *scene_; }

  // One full frame of realDelta seconds of real time.
  void Frame(float realDelta);
  void RunFrames(int count, float realDelta = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) Frame(realDelta);
  }
  // Runs frames until pred() holds or maxFrames pass; returns whether pred() held.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames, float realDelta = 1.0f / 60.0f);

  int AddHook(Hook hook, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  // Whether another frame would change anything, so a window with nothing to animate can wait for
  // input instead of drawing. True while something asked for the next frame (RequestFrame), a routine
  // waits, a component waits to start, a service's demand holds (tweens playing, a touch held or input
  // not yet seen), and for kSettleFrames quiet frames after the last one with work, so a change a
  // component only reads one frame later still reaches the screen. Reads state only: safe to ask
  // at any time.
  bool NeedsFrame() const { return quietFrames_ < kSettleFrames || HasWork(); }
  static constexpr int kSettleFrames = 2;
  // Asks for the next frame; a component animating on its own (not through a tween or routine) calls
  // it every frame it moves. Cleared when the next frame begins.
  void RequestFrame() { frameRequested_ = true; }
  static void RequestNextFrame() {
    if (current_) current_->RequestFrame();
  }
  // A service's own answer to NeedsFrame; returns an id for RemoveFrameDemand.
  int AddFrameDemand(std::function<bool()> busy);
  void RemoveFrameDemand(int id);

  template <class T>
  T* Get() const {
    const Slot* s = Find(typeid(T));
    return s ? static_cast<T*>(s->service.get()) : nullptr;
  }
  template <class T>
  T* Set(std::shared_ptr<T> service) {
    T* raw = service.get();
    if (Slot* s = Find(typeid(T))) s->service = std::move(service);
    else services_.push_back({&typeid(T), std::move(service)});
    return raw;
  }
  template <class T, class... Args>
  T* Emplace(Args&&... args) {
    return Set<T>(std::make_shared<T>(std::forward<Args>(args)...));
  }
  // Engine-wide service of type T, made on first use.
  template <class T>
  static T& Service() {
    Engine* e = Current();
    if (T* t = e->Get<T>()) return *t;
    return *e->Emplace<T>();
  }

 private:
  struct HookEntry {
    int id;
    Hook hook;
    int order;
    std::function<void()> fn;
  };
  void RunHooks(Hook hook);
  bool HasWork() const;

  static inline Engine* current_ = nullptr;
  Engine* previous_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::vector<HookEntry> hooks_;
  std::vector<std::unique_ptr<std::vector<std::function<void()>>>> runLists_;
  size_t runDepth_ = 0;
  // A handful of services, asked for on every cast: a short list compared by type identity beats
  // hashing the type's name.
  struct Slot {
    const std::type_info* type;
    std::shared_ptr<void> service;
  };
  const Slot* Find(const std::type_info& t) const {
    for (const Slot& s : services_)
      if (s.type == &t) return &s;
    for (const Slot& s : services_)
      if (*s.type == t) return &s;
    return nullptr;
  }
  Slot* Find(const std::type_info& t) { return const_cast<Slot*>(std::as_const(*this).Find(t)); }
  std::vector<Slot> services_;
  double accumulator_ = 0;
  int nextHookId_ = 1;
  std::vector<std::pair<int, std::function<bool()>>> demands_;
  bool frameRequested_ = false;
  int quietFrames_ = 0;  // frames in a row that began and ended with no work
};

}  // namespace eng
