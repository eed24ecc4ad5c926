#include "game/cannon/GroundRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundItem.h"
#include "game/framework/Palette.h"

void GroundRenderer::Draw(eng::Renderer& renderer) {
  GameAreaAdjust* a = area ? area : GetComponent<GameAreaAdjust>();
  if (!a) return;
  eng::MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, renderer.camera().WorldToScreenMatrix());
  const float cell = GameAreaUtils::cellWidth();
  for (GroundItem* it : a->groundItems) {
    if (!it->gameObject()->activeInHierarchy()) continue;
    eng::Vec2 c = it->transform()->position();
    mb.Quad({c.x - cell / 2, c.y - cell / 2, cell, cell}, eng::Fill::Flat(it->dark ? Palette::GroundDark : Palette::GroundLight));
  }
}
