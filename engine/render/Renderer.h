#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Vertex.h"

namespace eng {

class Engine;
class Camera;

// A rendered string: backends cache one texture per (text, pixel size, weight, outline).
struct TextKey {
  std::string text;
  int pixelSize = 16;
  bool bold = false;
  int outline = 0;  // outline thickness in pixels, 0 for none
  bool operator==(const TextKey&) const = default;
};

// One submitted piece of geometry. Items are drawn by sorting layer, then order, then submission.
struct DrawItem {
  int layer = 0;
  int order = 0;
  uint32_t sequence = 0;
  TextureRef texture;
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
  int clip = -1;                       // index into the frame's clip rectangles, -1 for none
};

// The drawing service. Components submit triangles in screen pixels during the Render hook; the
// frame's items are then sorted and handed to the backend in as few batches as textures allow.
class Renderer {
 public:
  struct Stats {
    int items = 0;
    int triangles = 0;
    int batches = 0;
  };

  Renderer();
  virtual ~Renderer() = default;

  // Sets this renderer as the engine's Renderer service and draws every registered drawable in the
  // engine's Render hook.
  static Renderer* Install(Engine& engine, std::shared_ptr<Renderer> renderer);
  static Renderer* Current();

  Camera& camera();
  // Off: the Render hook draws nothing, for runs that only simulate (the headless simulator).
  bool drawing = true;
  void SetClearColor(Color c) { clear_ = c; }
  Color clearColor() const { return clear_; }

  // Starts a draw item; add its geometry through the returned builder before the next BeginItem.
  MeshBuilder& BeginItem(int layer, int order, const Affine2& localToScreen, TextureRef texture = {});
  // Items begun from now on are cut to this rectangle of screen pixels (top-left origin), until the
  // next call; ClearClip draws whole again. A scrolling list's viewport uses it.
  void SetClip(const Rect& screenPixels);
  void ClearClip() { currentClip_ = -1; }
  const std::vector<Rect>& clipRects() const { return clips_; }

  // Texture holding a rendered string (white, so vertex colour tints it); a null handle with an
  // estimated size where the backend has no fonts.
  virtual TextureRef GetText(const TextKey& key) = 0;

  // Draws the frame: clears, collects the drawables, sorts and flushes. Called from the Render hook.
  void RenderFrame();
  // Shows the drawn frame.
  virtual void Present() {}
  // Reads the drawn frame as tightly packed RGBA rows; false when the backend has no pixels.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) { return false; }

  // The items of the last frame in draw order, and what their flush cost.
  const std::vector<DrawItem>& sortedItems() const { return sorted_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const Stats& stats() const { return stats_; }

  // Frame-level entry points, public for tests that submit items by hand.
  void BeginFrame();
  void EndFrame();

 protected:
  // Draws one batch: indices are absolute into `vertices`.
  virtual void Clear(Color c) = 0;
  virtual void DrawBatch(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                         TextureRef texture) = 0;
  virtual void OnFrameEnd() {}
  // The rectangle (screen pixels) the next batches are cut to, or none; called only when it changes.
  virtual void ApplyClip(const Rect* screenPixels) {}

 private:
  void CloseItem();

  Color clear_ = Color::Black();
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawItem> items_, sorted_;
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  MeshBuilder builder_;
  bool itemOpen_ = false;
  uint32_t sequence_ = 0;
  std::vector<Rect> clips_;
  int currentClip_ = -1;
  Stats stats_;
};

}  // namespace eng
