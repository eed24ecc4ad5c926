#pragma once
#include <functional>

#include "game/framework/IUpdater.h"

// Rolls a shown number from one value to another in steps of at most one per 1/30 s of real time:
// the whole difference below 30, else steps of 30, 330, 3330 … by the size of what is left, so a
// roll of 1000 takes 24 steps and one of 100 four. A target at or below the start completes at once.
class ScoreUpdater : public IUpdater {
 public:
  static constexpr float UpdateInterval = 0.0333f;
  using Callback = std::function<void(int)>;

  ScoreUpdater(int fromValue, int toValue, Callback onProgress, Callback onComplete);

  bool IsCompleted() const override { return !isUpdatingScore; }
  void Update() override;
  void Complete(bool callsCompletion) override;
  int CurrentValue() const { return currentValue; }
  int ToValue() const { return toValue; }
  // The step taken when diff is left.
  static int StepFor(int diff);

 private:
  int fromValue, toValue;
  Callback onProgress, onComplete;
  bool isUpdatingScore = true;
  int currentValue;
  double lastTimeSinceStartup;
};
