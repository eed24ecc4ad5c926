#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <functional>

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex mirrors SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex mirrors SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex mirrors SDL_Vertex");

size_t SdlRenderer::KeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= (static_cast<size_t>(k.pixelSize) << 1) ^ (static_cast<size_t>(k.bold) << 20) ^
       (static_cast<size_t>(k.outline) << 24);
  return h;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "text: %s\n", TTF_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (TTF_WasInit()) TTF_Quit();
}

void SdlRenderer::SetFontPaths(std::string regular, std::string bold) {
  regularPath_ = std::move(regular);
  boldPath_ = std::move(bold);
}

TTF_Font* SdlRenderer::Font(bool bold, int px, int outline) {
  uint64_t key = (static_cast<uint64_t>(px) << 16) | (static_cast<uint64_t>(outline) << 1) | (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!f) {
    if (!fontWarned_) std::fprintf(stderr, "text: cannot open font: %s\n", TTF_GetError());
    fontWarned_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

TextureRef SdlRenderer::GetText(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return {};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastFrame = frame_;
    return {it->second.texture, it->second.width, it->second.height};
  }
  TTF_Font* font = Font(key.bold, key.pixelSize, 0);
  if (!font) return {};
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!fill) return {};
  SDL_Surface* result = fill;
  if (key.outline > 0) {
    if (TTF_Font* outlined = Font(key.bold, key.pixelSize, key.outline)) {
      SDL_Surface* back = TTF_RenderUTF8_Blended(outlined, key.text.c_str(), SDL_Color{16, 18, 38, 200});
      if (back) {
        SDL_Rect at{key.outline, key.outline, fill->w, fill->h};
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(fill, nullptr, back, &at);
        SDL_FreeSurface(fill);
        result = back;
      }
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, result);
  CachedText cached{tex, result->w, result->h, frame_};
  SDL_FreeSurface(result);
  if (!tex) return {};
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  texts_.emplace(key, cached);
  return {tex, cached.width, cached.height};
}

void SdlRenderer::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawBatch(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            TextureRef texture) {
  SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture.handle),
                     reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

void SdlRenderer::OnFrameEnd() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastFrame > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

}  // namespace eng
