#pragma once
#include "engine/render/Drawable.h"

class GameAreaAdjust;

// The checkered ground: every active tile in one batch.
class GroundRenderer : public eng::Drawable {
 public:
  GameAreaAdjust* area = nullptr;
  void Draw(eng::Renderer& renderer) override;
};
