/*
 * Moves a goal's progress and prints it on one line: 3 of 5 Normal gives "Normal : 3 / 5 = False".
 */
#include "game/board/level/Goal.h"

#include <algorithm>

void Goal::UpdateProgress(int count) { targetProgress = std::min(targetNum, targetProgress + count); }

std::string Goal::ToString() const {
  return std::string(EnumName(type)) + " : " + std::to_string(targetProgress) + " / " + std::to_string(targetNum) +
         " = " + (IsFinish() ? "True" : "False");
}
