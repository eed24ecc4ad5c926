#pragma once

// An entry of a weighted choice; the weight is non-negative.
struct Probability {
  float probability = 0;
  virtual ~Probability() = default;
};
