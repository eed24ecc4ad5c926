#pragma once
#include <functional>

#include "game/framework/CountDownEvent.h"

// A whole-second countdown. Its clock is the game's own frame time, advanced by whoever runs it
// (the countdown centre, once a frame): no wall clock, so the same frames give the same reports.
// Listeners hear each whole second left once, from the full length down to 0; 0 comes after the end.
class CountDownTimer {
 public:
  CountDownTimer(int seconds, CountDownEvent<int>::Listener listener);

  int TargetTimestamp() const { return targetSeconds_; }  // the length in seconds
  CountDownEvent<int>& Callback() { return callback_; }
  int AddAction(CountDownEvent<int>::Listener listener) { return callback_.AddListener(std::move(listener)); }
  void RemoveAction(int id) { callback_.RemoveListener(id); }

  // Moves its clock on (it stands still once the countdown has ended).
  void Advance(double seconds);
  double Elapsed() const { return elapsed_; }
  bool Running() const { return running_; }
  // Reports the seconds left when they changed since the last report (or always with forceUpdate);
  // at the end runs endCallback first and stops the clock.
  void NotifyObserver(const std::function<void()>& endCallback, bool forceUpdate);

 private:
  int targetSeconds_;
  CountDownEvent<int> callback_;
  long long calledSeconds_;
  double elapsed_ = 0;
  bool running_ = true;
};
