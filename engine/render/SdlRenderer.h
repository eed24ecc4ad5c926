#pragma once
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// SDL_Renderer backend: batches go out through SDL_RenderGeometry; strings are rendered with SDL_ttf
// into textures cached by text, size, weight and outline, and dropped after a while unused.
class SdlRenderer : public Renderer {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kTextKeepFrames = 300;

  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  void SetFontPaths(std::string regular, std::string bold);
  TextureRef GetText(const TextKey& key) override;
  void Present() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  size_t cachedTexts() const { return texts_.size(); }

 protected:
  void Clear(Color c) override;
  void DrawBatch(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                 TextureRef texture) override;
  void OnFrameEnd() override;

 private:
  struct KeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastFrame = 0;
  };
  TTF_Font* Font(bool bold, int pixelSize, int outline);

  SDL_Renderer* renderer_;
  std::string regularPath_ = kRegularFont, boldPath_ = kBoldFont;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;
  std::unordered_map<TextKey, CachedText, KeyHash> texts_;
  uint64_t frame_ = 0;
  bool fontWarned_ = false;
};

}  // namespace eng
