#pragma once
#include <memory>

#include "game/flow/memento/MementoBase.h"

// Something that can be photographed and put back: the cannon, the board, the score.
class IMementoObject {
 public:
  virtual ~IMementoObject() = default;
  virtual std::shared_ptr<MementoBase> CreateMemento() = 0;
  // Puts back what the snapshot holds; a snapshot of another kind is ignored.
  virtual void ReturnMemento(const MementoBase& memento) = 0;
};
