#pragma once
#include "game/board/bricks/mechanisms/QuestionMarkBrick.h"

// A wooden question mark: it looks like one, but it is a plain brick that gives nothing.
class QuestionMarkWood : public QuestionMarkBrick {
 public:
  void DeriveBall() override {}
  void BuildLook() override;
  void ApplyLook() override;
};
