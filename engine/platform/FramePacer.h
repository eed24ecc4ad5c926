#pragma once

namespace eng {

// Holds a window's frames to a steady rate when presenting does not wait for the display. Frame
// starts are kept on a grid of `period` seconds, so the rate does not drift with the sleep's
// rounding; a loop more than a frame late starts a new grid instead of rushing to catch up.
class FramePacer {
 public:
  explicit FramePacer(double period) : period_(period) {}

  // Called once a frame has been presented, at time `now` (seconds on any steady clock): how long
  // to wait before the next frame begins.
  double DelayAfterFrame(double now);
  // Forget the grid (after the loop waited for input): the next frame starts it afresh.
  void Restart() { started_ = false; }
  double period() const { return period_; }

 private:
  double period_;
  double next_ = 0;  // when the next frame is due to begin
  bool started_ = false;
};

}  // namespace eng
