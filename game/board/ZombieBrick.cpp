/*
 * Names a zombie's skin by kind and colour, and has InitInfo refresh the look through UpdateSkin.
 * ApplyLook is empty at this level, so a subclass must override it to show anything.
 */
#include "game/board/ZombieBrick.h"

#include <algorithm>
#include <cctype>

namespace {
const char* ColorName(BrickColor c) {
  switch (c) {
    case BrickColor::Red: return "Red";
    case BrickColor::Green: return "Green";
    case BrickColor::Blue: return "Blue";
    case BrickColor::Yellow: return "Yellow";
    case BrickColor::Purple: return "Purple";
    case BrickColor::Rainbow: return "Rainbow";
    default: return "None";
  }
}
}  // namespace

void ZombieBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  UpdateSkin();
}

// Red gives the kind's key followed by "_red"; a colour without a case of its own gives "_none".
std::string ZombieBrick::GetSkinName() const {
  std::string c = ColorName(data.brickColor);
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return GetSkinKey() + "_" + c;
}

void ZombieBrick::UpdateSkin() { ApplyLook(); }

void ZombieBrick::ShowDieEffect(eng::Vec3 position, float scale) {}

void ZombieBrick::ApplyLook() {}
