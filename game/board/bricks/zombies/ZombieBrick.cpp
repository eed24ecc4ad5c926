/*
 * Builds the zombie's face over the brick body and keeps its skin name in step with its colour.
 * BuildLook makes the shapes once and keeps the pupils, which LateUpdate then shifts with the idle
 * animation. InitInfo ends in UpdateSkin, so a reused zombie is dressed again for its new entry.
 */
#include "game/board/bricks/zombies/ZombieBrick.h"

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/framework/SoundHelper.h"

#include <algorithm>
#include <cctype>

namespace {
std::string ColorName(BrickColor c) { return std::string(EnumName(c)); }
}  // namespace

void ZombieBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  UpdateSkin();
}

std::string ZombieBrick::GetSkinName() const {
  std::string c = ColorName(data.brickColor);
  // The cast goes through unsigned char because tolower is undefined for negative values other
  // than EOF.
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return GetSkinKey() + "_" + c;
}

// The skin is the body drawn in the colour: every shape that follows the colour is retinted.
void ZombieBrick::UpdateSkin() {
  skinName = GetSkinName();
  ApplyLook();
}

BrickColor ZombieBrick::RandomChangeColor() const {
  std::vector<BrickColor> others = Game().LevelBrickColors();
  // Removes every copy of the zombie's own colour. Other colours listed more than once stay so,
  // and are drawn more often.
  others.erase(std::remove(others.begin(), others.end(), data.brickColor), others.end());
  if (others.empty()) return BrickColor::None;
  return others[GameRandom::Range(0, static_cast<int>(others.size()))];
}

void ZombieBrick::ShowDieEffect(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("MonsterDieEffect", position, scale);
  SoundHelper::NormalMonsterDie();
}

// Falls back to the body when there is no animator or it has no face, so the face shapes have an
// object to sit on either way.
eng::GameObject* ZombieBrick::FaceObject() const { return anim && anim->face ? anim->face->gameObject() : Body(); }

void ZombieBrick::BuildLook() {
  BrickBase::BuildLook();
  BuildSkinLayer();
  eng::GameObject* face = FaceObject();
  for (int i = 0; i < 2; ++i) {
    float x = i == 0 ? -0.18f : 0.18f;
    BrickPainter::Circle(*brickRender, face, {x, 0.2f}, 0.24f, Palette::White);
    pupils[i] = BrickPainter::Circle(*brickRender, face, {x, 0.18f}, 0.11f, Palette::Pupil);
  }
  BrickPainter::Quad(*brickRender, face, {0, 0.03f}, {0.2f, 0.04f}, Palette::Pupil);
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.76f, {0, -0.24f});
}

void ZombieBrick::ApplyLook() { BrickBase::ApplyLook(); }

void ZombieBrick::LateUpdate() {
  if (!anim) return;
  // A negative idle state counts as the middle, 0.5, and gives no shift. State 0 moves both pupils
  // 0.05 to the left, state 1 the same to the right. The rest positions of 0.18 must match those
  // in BuildLook.
  float w = anim->idleState < 0 ? 0.5f : anim->idleState;
  float dx = (w - 0.5f) * 0.1f;
  for (int i = 0; i < 2; ++i)
    if (pupils[i]) pupils[i]->offset = {(i == 0 ? -0.18f : 0.18f) + dx, 0.18f};
}
