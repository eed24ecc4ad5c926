/*
 * Asks GroundLayout for the visible part of each active tile's cell and fills it in the tile's
 * shade, then fills the strip left above the rows.
 */
#include "game/cannon/GroundRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundItem.h"
#include "game/cannon/GroundLayout.h"
#include "game/framework/Palette.h"

void GroundRenderer::Draw(eng::Renderer& renderer) {
  // PlayAreaBuilder leaves area unset and relies on this lookup on the same object.
  GameAreaAdjust* a = area ? area : GetComponent<GameAreaAdjust>();
  if (!a) return;
  eng::MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, renderer.camera().WorldToScreenMatrix());
  const float cell = GameAreaUtils::cellWidth();
  for (GroundItem* it : a->groundItems) {
    if (!it->gameObject()->activeInHierarchy()) continue;
    const eng::Rect tile = GroundLayout::Tile(it->column, it->row, cell);
    // Tile gives an empty rect for rows above the checker, so surplus items draw nothing.
    if (tile.height <= 0) continue;
    mb.Quad(tile, eng::Fill::Flat(it->dark ? Palette::GroundDark : Palette::GroundLight));
  }
  if (const eng::Rect strip = GroundLayout::Headroom(cell); strip.height > 0)
    mb.Quad(strip, eng::Fill::Flat(Palette::GroundHeadroom));
}
