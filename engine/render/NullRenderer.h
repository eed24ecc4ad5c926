#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// Headless backend: sorts and batches like the real one, counts what it would draw, draws nothing.
class NullRenderer : public Renderer {
 public:
  TextureRef GetText(const TextKey& key) override;
  int framesDrawn() const { return frames_; }
  int batchesDrawn() const { return batchesTotal_; }

 protected:
  void Clear(Color) override {}
  void DrawBatch(const Vertex*, int, const int*, int, TextureRef) override { ++batchesTotal_; }
  void OnFrameEnd() override { ++frames_; }

 private:
  int frames_ = 0;
  int batchesTotal_ = 0;
};

}  // namespace eng
