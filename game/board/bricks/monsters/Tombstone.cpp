/*
 * Gives the gravestone its own look, tint and burst, while releasing the sub-entry stays with the
 * inherited OnDie. BuildLook creates the slab and the band, and ApplyLook later tints them,
 * skipping either one that is still null.
 */
#include "game/board/bricks/monsters/Tombstone.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/framework/SoundHelper.h"

void Tombstone::ShowDieEffect(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("WoodBrickDieEffect", position, scale);
  SoundHelper::NormalMonsterDie();
}

// Replaces the crate's look without calling the parent version, so frame_ is not set here.
void Tombstone::BuildLook() {
  // A square-shouldered slab with two engraved lines and a green hand reaching out of the earth.
  eng::GameObject* body = Body();
  bodyShape = BrickPainter::Body(*brickRender, body, Palette::Tombstone, {0.76f, 0.8f});
  bodyShape->offset = {0, 0.04f};
  bodyShape->cornerRadii[0] = bodyShape->cornerRadii[1] = 0.04f;
  bodyShape->cornerRadii[2] = bodyShape->cornerRadii[3] = 0.2f;
  // The band reaches from -0.47 to -0.35 and the slab's lower edge lies at 0.04 - 0.4 = -0.36, so
  // they overlap slightly and leave no gap.
  band_ = BrickPainter::Quad(*brickRender, body, {0, -0.41f}, {0.92f, 0.12f}, Palette::Earth);
  BrickPainter::Quad(*brickRender, body, {0, 0.3f}, {0.42f, 0.05f}, Palette::TombstoneCarving);
  BrickPainter::Quad(*brickRender, body, {0, 0.18f}, {0.3f, 0.05f}, Palette::TombstoneCarving);
  BrickPainter::Quad(*brickRender, body, {0.4f, -0.26f}, {0.07f, 0.2f}, Palette::Green);
  BrickPainter::Circle(*brickRender, body, {0.4f, -0.15f}, 0.11f, Palette::Green);
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.76f, {0, -0.12f});
}

void Tombstone::ApplyLook() {
  if (!brickRender) return;
  // The slab stays stone for every brick colour; only the band shows it.
  if (bodyShape) brickRender->SetTint(bodyShape, Palette::Tombstone);
  if (band_)
    brickRender->SetTint(band_, data.brickColor == BrickColor::None ? Palette::Earth : BrickPainter::BrickTint(data.brickColor));
}
