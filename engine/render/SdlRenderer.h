#pragma once
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// SDL_Renderer backend: batches go out through SDL_RenderGeometry. Strings are rendered with SDL_ttf
// and cached by text, size, weight and outline in shared atlas pages, so the numbers of a whole board
// go out in one call; an entry unused for a while is forgotten, and full pages are wiped and refilled
// at a frame end. A string too large for a page gets a texture of its own.
class SdlRenderer : public Renderer {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kTextKeepFrames = 300;
  static constexpr int kAtlasSize = 1024;
  static constexpr int kMaxAtlasPages = 4;

  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  void SetFontPaths(std::string regular, std::string bold);
  TextureRef GetText(const TextKey& key) override;
  void Present() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  size_t cachedTexts() const { return texts_.size(); }
  size_t atlasPages() const { return pages_.size(); }

 protected:
  void Clear(Color c) override;
  void DrawBatch(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                 TextureRef texture) override;
  void OnFrameEnd() override;
  void ApplyClip(const Rect* screenPixels) override;

 private:
  struct KeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct CachedText {
    TextureRef ref;
    bool ownTexture = false;  // false: a region of an atlas page
    uint64_t lastFrame = 0;
  };
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct AtlasPage {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  TTF_Font* Font(bool bold, int pixelSize, int outline);
  SDL_Surface* RenderString(const TextKey& key);
  bool PlaceInAtlas(SDL_Surface* surface, TextureRef& out);
  bool Allocate(AtlasPage& page, int w, int h, int& x, int& y);
  void WipeAtlas();

  SDL_Renderer* renderer_;
  std::string regularPath_ = kRegularFont, boldPath_ = kBoldFont;
  std::unordered_map<uint64_t, TTF_Font*> fonts_;
  std::unordered_map<TextKey, CachedText, KeyHash> texts_;
  std::vector<AtlasPage> pages_;
  bool atlasFull_ = false;
  uint64_t frame_ = 0;
  bool fontWarned_ = false;
  bool ttfStarted_ = false;
};

}  // namespace eng
