#include "engine/platform/FramePacer.h"

namespace eng {

double FramePacer::DelayAfterFrame(double now) {
  if (!started_ || now > next_ + period_) {
    // The first frame's start is not known: a full period from now is the cautious choice.
    next_ = now;
    started_ = true;
  }
  next_ += period_;
  return next_ > now ? next_ - now : 0.0;
}

}  // namespace eng
