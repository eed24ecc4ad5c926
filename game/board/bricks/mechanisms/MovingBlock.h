#pragma once
#include "game/board/BrickBase.h"

// A moving block: a brick that slides along its row, half a cell a second, and turns back at a
// brick or the board's edge. It takes its next cell once it is past the edge between the two, and
// steps down where it is (no snap to a cell's centre).
class MovingBlock : public BrickBase {
 public:
  int direction = 1;        // +1 right, -1 left
  float moveSpeed = 0.5f;   // cells a second

  void InitInfo(const BrickData& info) override;
  eng::Vec3 GetMoveDownPosition() override;
  void ReturnMemento(const Memento& memento) override;
  void BuildLook() override;
  // Whether it can go on in its direction from where it is now.
  bool CanMove() const;

 protected:
  void Update() override;

 private:
  void UpdateCell();
  void ShowDirection();
  eng::Transform* arrow_ = nullptr;
};
