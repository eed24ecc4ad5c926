#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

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

 private:
  static eng::Routine DoTask(Task task, float delay);
  static eng::Routine DoTaskRealtime(Task task, float delay);
  static eng::Routine DoTaskEndOfFrame(Task task);
  static eng::RoutineHandle Start(eng::Component* host, eng::Routine r);
};
