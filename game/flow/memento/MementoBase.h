#pragma once

// The base of every snapshot: a photographed object defines its own kind of snapshot beside it.
class MementoBase {
 public:
  virtual ~MementoBase() = default;
};
