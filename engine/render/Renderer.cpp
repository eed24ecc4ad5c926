/*
 * Collects a frame's geometry and hands it to the backend in sorted batches. BeginFrame empties
 * the lists, each BeginItem opens an item whose geometry the one shared builder appends to common
 * vertex and index arrays, and EndFrame sorts the items, merges neighbours and calls the backend.
 * The builder writes at the end of the arrays, so only one item can be open and starting another
 * closes it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace eng {

// The builder holds references to these two vectors for its whole life, so frames clear and refill
// them in place.
Renderer::Renderer() : builder_(vertices_, indices_, Affine2{}) {}

Renderer* Renderer::Install(Engine& engine, std::shared_ptr<Renderer> renderer) {
  Renderer* raw = engine.Set<Renderer>(std::move(renderer));
  Engine* e = &engine;
  engine.AddHook(Engine::Hook::Render, [e] {
    // The service is looked up each frame, so a renderer set later takes over and a missing one is
    // skipped.
    if (Renderer* r = e->Get<Renderer>(); r && r->drawing) r->RenderFrame();
  });
  return raw;
}

Renderer* Renderer::Current() {
  Engine* e = Engine::Current();
  return e ? e->Get<Renderer>() : nullptr;
}

Camera& Renderer::camera() { return Engine::Service<Camera>(); }

void Renderer::BeginFrame() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
  clips_.clear();
  currentClip_ = -1;
  itemOpen_ = false;
  sequence_ = 0;
}

void Renderer::SetClip(const Rect& r) {
  // EndFrame compares clip indices, not rectangles, so repeating the current rectangle must reuse
  // its index or the batch would be split.
  if (currentClip_ >= 0) {
    const Rect& c = clips_[static_cast<size_t>(currentClip_)];
    if (c.x == r.x && c.y == r.y && c.width == r.width && c.height == r.height) return;
  }
  clips_.push_back(r);
  currentClip_ = static_cast<int>(clips_.size()) - 1;
}

MeshBuilder& Renderer::BeginItem(int layer, int order, const Affine2& localToScreen, TextureRef texture) {
  CloseItem();
  DrawItem item;
  item.layer = layer;
  item.order = order;
  item.sequence = sequence_++;
  item.texture = texture;
  item.clip = currentClip_;
  item.firstVertex = static_cast<int>(vertices_.size());
  item.firstIndex = static_cast<int>(indices_.size());
  items_.push_back(item);
  itemOpen_ = true;
  builder_.Reset(localToScreen);
  return builder_;
}

void Renderer::CloseItem() {
  if (!itemOpen_) return;
  DrawItem& item = items_.back();
  item.vertexCount = static_cast<int>(vertices_.size()) - item.firstVertex;
  item.indexCount = static_cast<int>(indices_.size()) - item.firstIndex;
  itemOpen_ = false;
}

void Renderer::EndFrame() {
  CloseItem();
  sorted_.clear();
  for (const DrawItem& it : items_)
    if (it.indexCount > 0) sorted_.push_back(it);
  // The sequence number settles ties, so equal layers and orders keep submission order although
  // std::sort is not stable.
  std::sort(sorted_.begin(), sorted_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });

  stats_ = {};
  stats_.items = static_cast<int>(sorted_.size());
  Clear(clear_);
  // Consecutive items on the same texture go out as one call.
  batchVertices_.clear();
  batchIndices_.clear();
  void* batchTexture = nullptr;
  TextureRef batchRef;
  int batchClip = -1;
  auto flush = [&] {
    if (batchIndices_.empty()) return;
    DrawBatch(batchVertices_.data(), static_cast<int>(batchVertices_.size()), batchIndices_.data(),
              static_cast<int>(batchIndices_.size()), batchRef);
    ++stats_.batches;
    batchVertices_.clear();
    batchIndices_.clear();
  };
  for (const DrawItem& it : sorted_) {
    if (it.clip != batchClip) {
      // Pending triangles belong to the old clip and must go out before it changes.
      flush();
      batchClip = it.clip;
      ApplyClip(batchClip >= 0 ? &clips_[static_cast<size_t>(batchClip)] : nullptr);
    }
    if (it.texture.handle != batchTexture) {
      flush();
      batchTexture = it.texture.handle;
      batchRef = it.texture;
    }
    int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.firstVertex,
                          vertices_.begin() + it.firstVertex + it.vertexCount);
    const size_t at = batchIndices_.size();
    batchIndices_.resize(at + static_cast<size_t>(it.indexCount));
    const int* from = indices_.data() + it.firstIndex;
    int* to = batchIndices_.data() + at;
    // Item indices count from the item's own first vertex: with 40 vertices already in the batch,
    // index 2 becomes 42.
    for (int k = 0; k < it.indexCount; ++k) to[k] = from[k] + base;
    stats_.triangles += it.indexCount / 3;
  }
  flush();
  // The next EndFrame starts out assuming no clip is set, so none may be left behind.
  if (batchClip >= 0) ApplyClip(nullptr);
  OnFrameEnd();
}

void Renderer::RenderFrame() {
  BeginFrame();
  Engine::Service<DrawRegistry>().ForEach([this](Drawable& d) {
    if (d.isActiveAndEnabled()) d.Draw(*this);
  });
  EndFrame();
}

}  // namespace eng
