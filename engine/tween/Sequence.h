#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens, intervals and callbacks played as one tween. Tweens put into a sequence
// leave the manager's own list: the sequence plays, loops, kills and completes them.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new empty sequence, registered with the current engine's tween manager.
  static Sequence Create();

  Sequence& Append(const Tween& t);             // after everything so far
  Sequence& Join(const Tween& t);               // at the start of the last thing added
  Sequence& Insert(float at, const Tween& t);   // at a fixed time
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  bool Adopt(const Tween& t);
  void Place(std::shared_ptr<TweenCore> child, double at);
  void PlaceCallback(double at, std::function<void()> fn);
};

}  // namespace eng
