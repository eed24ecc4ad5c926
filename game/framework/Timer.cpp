/*
 * Runs callbacks later by wrapping them in routines that wait first and then call. The public
 * functions turn away a missing host or an empty task, and the host they are given runs the
 * routine. A score roll works the same way but loops, sharing its updater with the caller.
 */
#include "game/framework/Timer.h"

using namespace eng;

// The task is taken by value so that it lives in the routine while it waits; a reference could
// outlast the caller's object.
Routine Timer::DoTask(Task task, float delay) {
  co_await WaitSeconds{delay};
  if (task) task();
}

Routine Timer::DoTaskRealtime(Task task, float delay) {
  co_await WaitRealSeconds{delay};
  if (task) task();
}

Routine Timer::DoTaskEndOfFrame(Task task) {
  co_await WaitEndOfFrame{};
  if (task) task();
}

RoutineHandle Timer::Start(Component* host, Routine r) {
  if (!host) return {};
  return host->StartRoutine(std::move(r));
}

RoutineHandle Timer::Schedule(float delay, Task task, Component* host) {
  if (!host || !task) return {};
  return Start(host, DoTask(std::move(task), delay));
}

RoutineHandle Timer::ScheduleRealtime(float delay, Task task, Component* host) {
  if (!host || !task) return {};
  return Start(host, DoTaskRealtime(std::move(task), delay));
}

RoutineHandle Timer::ScheduleEndOfFrame(Task task, Component* host) {
  if (!host || !task) return {};
  return Start(host, DoTaskEndOfFrame(std::move(task)));
}

Routine Timer::DoUpdate(std::shared_ptr<IUpdater> updater) {
  while (updater && !updater->IsCompleted()) {
    // Waiting before the update keeps the callbacks out of the scheduling call. If the caller
    // completes the updater meanwhile, Update does nothing and the loop ends.
    co_await WaitEndOfFrame{};
    updater->Update();
  }
}

std::shared_ptr<ScoreUpdater> Timer::ScheduleScoreUpdater(int from, int to, ScoreUpdater::Callback onProgress,
                                                          ScoreUpdater::Callback onComplete, Component* host) {
  auto updater = std::make_shared<ScoreUpdater>(from, to, std::move(onProgress), std::move(onComplete));
  if (host) Start(host, DoUpdate(updater));
  return updater;
}
