#include "engine/core/Engine.h"

#include <algorithm>

namespace eng {

Engine::Engine() : previous_(current_) {
  current_ = this;
  Time::Reset();
  scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
  scene_.reset();  // components may still reach services while they are destroyed
  // Newest first; one being destroyed may still look the others up.
  while (!services_.empty()) {
    std::shared_ptr<void> last = std::move(services_.back().service);
    services_.pop_back();
    last.reset();
  }
  hooks_.clear();
  if (current_ == this) current_ = previous_;
}

int Engine::AddHook(Hook hook, std::function<void()> fn, int order) {
  int id = nextHookId_++;
  hooks_.push_back({id, hook, order, std::move(fn)});
  std::stable_sort(hooks_.begin(), hooks_.end(), [](const HookEntry& a, const HookEntry& b) {
    return a.hook != b.hook ? a.hook < b.hook : a.order < b.order;
  });
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

int Engine::AddFrameDemand(std::function<bool()> busy) {
  int id = nextHookId_++;
  demands_.emplace_back(id, std::move(busy));
  return id;
}

void Engine::RemoveFrameDemand(int id) {
  std::erase_if(demands_, [id](const auto& d) { return d.first == id; });
}

bool Engine::HasWork() const {
  if (frameRequested_ || scene_->NeedsFrame()) return true;
  for (const auto& d : demands_)
    if (d.second()) return true;
  return false;
}

void Engine::RunHooks(Hook hook) {
  // Copy: a hook may add or remove hooks. The copies go into a list kept for each depth of nested
  // calls, so that a frame allocates nothing for them.
  if (runLists_.size() <= runDepth_) runLists_.push_back(std::make_unique<std::vector<std::function<void()>>>());
  std::vector<std::function<void()>>& run = *runLists_[runDepth_];
  run.clear();
  for (auto& h : hooks_)
    if (h.hook == hook) run.push_back(h.fn);
  ++runDepth_;
  for (auto& fn : run) fn();
  --runDepth_;
  run.clear();
}

void Engine::Frame(float realDelta) {
  realDelta = std::clamp(realDelta, 0.0f, kMaxDeltaTime);
  bool worked = HasWork();  // what asked for this frame, before its request is cleared
  frameRequested_ = false;
  ++Time::frameCount_;
  Time::unscaledDeltaTime_ = realDelta;
  Time::deltaTime_ = realDelta * Time::timeScale_;
  Time::unscaledTime_ += realDelta;
  Time::time_ += Time::deltaTime_;

  RunHooks(Hook::FrameBegin);

  accumulator_ += Time::deltaTime_;
  const double fixed = Time::fixedDeltaTime_;
  while (accumulator_ + 1e-9 >= fixed) {
    accumulator_ -= fixed;
    Time::inFixedStep_ = true;
    Time::fixedTime_ += fixed;
    scene_->FixedUpdate();
    RunHooks(Hook::AfterFixedStep);
    Time::inFixedStep_ = false;
  }

  scene_->Update();
  RunHooks(Hook::AfterUpdate);
  scene_->LateUpdate();
  RunHooks(Hook::AfterLateUpdate);
  RunHooks(Hook::Render);
  // What changes after drawing is seen only in the next frame.
  if (scene_->EndOfFrame()) frameRequested_ = true;
  RunHooks(Hook::EndOfFrame);
  if (scene_->FlushDestroyed()) frameRequested_ = true;
  RunHooks(Hook::FrameEnd);
  worked = worked || HasWork();
  quietFrames_ = worked ? 0 : std::min(quietFrames_ + 1, kSettleFrames);
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, float realDelta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Frame(realDelta);
  }
  return pred();
}

}  // namespace eng
