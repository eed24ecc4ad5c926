/*
 * Picks a crate's tint, with BrickColor::None giving Palette::Box, and plays the burst effect
 * together with its sound.
 */
#include "game/board/bricks/CrateLook.h"

#include "game/board/BrickPainter.h"
#include "game/framework/SoundHelper.h"

eng::Color CrateLook::Tint(BrickColor color) {
  return color == BrickColor::None ? Palette::Box : BrickPainter::BrickTint(color);
}

void CrateLook::ShowBurst(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("box_explosion", position, scale);
  SoundHelper::NormalMonsterDie();
}
