#pragma once
#include "engine/render/Drawable.h"

class Character;

// Every ball in flight, drawn in one batch: a circle of its colour with a small lighter highlight.
class BallBatchRenderer : public eng::Drawable {
 public:
  Character* character = nullptr;
  void Draw(eng::Renderer& renderer) override;
};
