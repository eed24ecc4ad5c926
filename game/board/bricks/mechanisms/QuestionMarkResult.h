#pragma once
#include "game/board/bricks/mechanisms/QuestionMarkType.h"
#include "game/framework/Probability.h"

// One prize of a question mark with its weight.
struct QuestionMarkResult : Probability {
  QuestionMarkResult(QuestionMarkType t, float weight) : type(t) { probability = weight; }
  QuestionMarkType type;
};
