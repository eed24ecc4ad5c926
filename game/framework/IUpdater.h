#pragma once

// Something advanced one step a frame until it reports that it is done.
class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual bool IsCompleted() const = 0;
  virtual void Update() = 0;
  // Stops at once; with callsCompletion the completion is told (with the final value).
  virtual void Complete(bool callsCompletion) = 0;
};
