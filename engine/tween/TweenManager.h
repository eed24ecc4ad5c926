#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Engine;

// Plays every tween of one engine. Made on first use through Engine::Service<TweenManager>() and
// advanced once per frame after the scene's update: scaled tweens by the frame's game time (so they
// stand still at time scale 0), unscaled ones by real time. A tween advances from the frame after
// the one it was made in. Callbacks may start, kill or complete any tween, this one included.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, or null when none was made.
  static TweenManager* Find();

  Tween Add(std::shared_ptr<TweenCore> core);
  void Update(float scaledDelta, float unscaledDelta);

  // By target (the target itself or, for transform and component tweens, their game object).
  // Only free-standing tweens and sequences are found, not tweens placed inside a sequence.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  int ActiveCount() const;
  // Whether any tween still moves (not paused, its target alive): the engine keeps drawing frames.
  bool Playing() const;

  void Kill(const Tween& t, bool complete);
  void Complete(const Tween& t);

  // A tween's target changed after it was added (Tween::SetTarget).
  void Reindex(const std::shared_ptr<TweenCore>& c);

  // Random source of shakes, in [0, 1]; the game points it at its own seeded generator.
  void SetRandom(std::function<float()> random01) { random_ = std::move(random01); }
  float Random01();

 private:
  static bool Matches(const TweenCore& c, const void* target) {
    return target && (c.target == target || c.targetObject == target);
  }
  bool CompleteCore(const std::shared_ptr<TweenCore>& c);
  void KillCore(const std::shared_ptr<TweenCore>& c, bool complete);
  // Releases what the tweens killed since the last call hold; drops the dead ones from the list
  // when `compact` or when they make up half of it (so killing one tween costs no walk of all).
  void Cleanup(bool compact = false);
  void Index(const std::shared_ptr<TweenCore>& c);
  void Unindex(TweenCore& c);
  // The free-standing tweens found under `key` that were added at or after `from`, in order.
  std::vector<std::shared_ptr<TweenCore>> Found(const void* key, uint64_t from) const;

  Engine* engine_;
  int hook_ = 0;
  int demand_ = 0;
  std::vector<std::shared_ptr<TweenCore>> active_;
  // Tweens by target key, in the order they were added: Kill and Complete by target look only at
  // the tweens of that target, so a board killing each brick's tweens stays linear in its bricks.
  std::unordered_map<const void*, std::vector<std::shared_ptr<TweenCore>>> byKey_;
  std::vector<std::shared_ptr<TweenCore>> killed_;  // since the last cleanup
  size_t dead_ = 0;                                 // killed tweens still on active_
  uint64_t nextOrder_ = 0;
  int busy_ = 0;  // inside update or callbacks: removal waits
  std::function<float()> random_;
  uint64_t seed_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace eng
