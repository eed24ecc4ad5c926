#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/ScoreUpdater.h"

// One-shot delayed tasks run as routines on a host component. A task never runs inside the call that
// schedules it, even with a delay of 0. It is dropped when the host is destroyed or its object is
// deactivated (disabling the component alone keeps it), and when the host is missing or inactive at
// the call.
class Timer {
 public:
  using Task = std::function<void()>;

  // After delay seconds of scaled game time (stands still at time scale 0).
  static eng::RoutineHandle Schedule(float delay, Task task, eng::Component* host);
  // After delay seconds of real time.
  static eng::RoutineHandle ScheduleRealtime(float delay, Task task, eng::Component* host);
  // At the end of the current frame, after drawing.
  static eng::RoutineHandle ScheduleEndOfFrame(Task task, eng::Component* host);
  // Starts a roll from `from` to `to`, one step at the end of each frame until it completes; the
  // caller keeps the updater to stop it early. Without a live host the roll is made but never runs.
  static std::shared_ptr<ScoreUpdater> ScheduleScoreUpdater(int from, int to, ScoreUpdater::Callback onProgress,
                                                           ScoreUpdater::Callback onComplete, eng::Component* host);

 private:
  static eng::Routine DoTask(Task task, float delay);
  static eng::Routine DoTaskRealtime(Task task, float delay);
  static eng::Routine DoTaskEndOfFrame(Task task);
  static eng::Routine DoUpdate(std::shared_ptr<IUpdater> updater);
  static eng::RoutineHandle Start(eng::Component* host, eng::Routine r);
};
