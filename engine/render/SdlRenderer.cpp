/*
 * Draws batches through SDL's renderer and turns strings into cached textures. GetText returns a
 * cached entry or rasterises the string and places it on a shared atlas page, with a texture of
 * its own as the fallback. Each lookup stamps the entry with the frame number; OnFrameEnd drops
 * entries that have gone unused too long and wipes the atlas once it has run out of room. A
 * returned reference may therefore go stale after the frame ends, and callers need to ask again
 * each frame.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace eng {

// DrawBatch passes Vertex arrays to SDL through a reinterpret_cast, so size and field offsets have
// to agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex mirrors SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color), "Vertex mirrors SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex mirrors SDL_Vertex");

size_t SdlRenderer::KeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= (static_cast<size_t>(k.pixelSize) << 1) ^ (static_cast<size_t>(k.bold) << 20) ^
       (static_cast<size_t>(k.outline) << 24);
  return h;
}

// The SDL renderer is borrowed. It has to outlive this object, whose destructor still destroys
// textures made with it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() == 0) ttfStarted_ = true;  // counted by SDL_ttf: pairs with the TTF_Quit below
  else std::fprintf(stderr, "text: %s\n", TTF_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Strings in the atlas share their page's texture, which is destroyed once with the page below.
  for (auto& [key, t] : texts_)
    if (t.ownTexture) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.ref.handle));
  for (AtlasPage& p : pages_) SDL_DestroyTexture(p.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

void SdlRenderer::SetFontPaths(std::string regular, std::string bold) {
  regularPath_ = std::move(regular);
  boldPath_ = std::move(bold);
}

TTF_Font* SdlRenderer::Font(bool bold, int px, int outline) {
  // Weight is bit 0, outline starts at bit 1 and size at bit 16: bold at 20 pixels with outline 2
  // gives 20 * 65536 + 4 + 1 = 1310725.
  uint64_t key = (static_cast<uint64_t>(px) << 16) | (static_cast<uint64_t>(outline) << 1) | (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!f) {
    // A failed open is not cached and is tried again for later strings; only the message is
    // limited to one.
    if (!fontWarned_) std::fprintf(stderr, "text: cannot open font: %s\n", TTF_GetError());
    fontWarned_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // The outline setting stays with the font, so outlined and plain text use separate entries.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

// The caller owns the returned surface and must free it. If only the outline fails, the plain text
// is returned.
SDL_Surface* SdlRenderer::RenderString(const TextKey& key) {
  TTF_Font* font = Font(key.bold, key.pixelSize, 0);
  if (!font) return nullptr;
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!fill || key.outline <= 0) return fill;
  TTF_Font* outlined = Font(key.bold, key.pixelSize, key.outline);
  SDL_Surface* back = outlined ? TTF_RenderUTF8_Blended(outlined, key.text.c_str(), SDL_Color{16, 18, 38, 200}) : nullptr;
  if (!back) return fill;
  // The outline widens the text on every side, so an outline of 2 puts the fill at (2, 2) to
  // centre it.
  SDL_Rect at{key.outline, key.outline, fill->w, fill->h};
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(fill, nullptr, back, &at);
  SDL_FreeSurface(fill);
  return back;
}

bool SdlRenderer::Allocate(AtlasPage& page, int w, int h, int& x, int& y) {
  // Shelf packing: the first shelf tall enough (but not much taller) with room left.
  for (Shelf& shelf : page.shelves) {
    // A shelf 40 high takes heights from 30 (120 >= 120) to 40; 29 (116) is refused, so low
    // strings do not waste tall shelves.
    if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= kAtlasSize) {
      x = shelf.x;
      y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  if (page.nextY + h > kAtlasSize || w > kAtlasSize) return false;
  // The new shelf starts with w already used, as this string takes its left end.
  page.shelves.push_back({page.nextY, h, w});
  x = 0;
  y = page.nextY;
  page.nextY += h;
  return true;
}

bool SdlRenderer::PlaceInAtlas(SDL_Surface* surface, TextureRef& out) {
  const int pad = 1;  // a clear border so filtering never reads a neighbour
  const int w = surface->w + 2 * pad, h = surface->h + 2 * pad;
  // Refused for size alone, so atlasFull_ stays unset and the string gets its own texture.
  if (w > kAtlasSize / 2 || h > kAtlasSize / 4) return false;
  int x = 0, y = 0;
  AtlasPage* page = nullptr;
  for (AtlasPage& p : pages_)
    if (Allocate(p, w, h, x, y)) {
      page = &p;
      break;
    }
  if (!page) {
    if (static_cast<int>(pages_.size()) >= kMaxAtlasPages) {
      atlasFull_ = true;
      return false;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    // A new texture's contents are undefined, and the borders around strings must be transparent.
    SDL_UpdateTexture(tex, nullptr, clear.data(), kAtlasSize * 4);
    pages_.push_back({tex, {}, 0});
    page = &pages_.back();
    if (!Allocate(*page, w, h, x, y)) return false;
  }
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  SDL_Rect dst{x + pad, y + pad, argb->w, argb->h};
  SDL_UpdateTexture(page->texture, &dst, argb->pixels, argb->pitch);
  if (argb != surface) SDL_FreeSurface(argb);
  const float inv = 1.0f / kAtlasSize;
  out.handle = page->texture;
  // Size and texture coordinates leave out the border, so a quad shows just the string.
  out.width = surface->w;
  out.height = surface->h;
  out.u0 = dst.x * inv;
  out.v0 = dst.y * inv;
  out.u1 = (dst.x + dst.w) * inv;
  out.v1 = (dst.y + dst.h) * inv;
  return true;
}

void SdlRenderer::WipeAtlas() {
  // Entries on the pages must go, since their pixels are about to be erased; strings with their
  // own texture stay cached.
  for (auto it = texts_.begin(); it != texts_.end();)
    it = it->second.ownTexture ? std::next(it) : texts_.erase(it);
  std::vector<uint32_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  for (AtlasPage& p : pages_) {
    SDL_UpdateTexture(p.texture, nullptr, clear.data(), kAtlasSize * 4);
    p.shelves.clear();
    p.nextY = 0;
  }
  atlasFull_ = false;
}

TextureRef SdlRenderer::GetText(const TextKey& key) {
  if (key.text.empty() || key.pixelSize <= 0) return {};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    // Marks the entry as used, which keeps OnFrameEnd from dropping it.
    it->second.lastFrame = frame_;
    return it->second.ref;
  }
  SDL_Surface* surface = RenderString(key);
  if (!surface) return {};
  CachedText cached;
  cached.lastFrame = frame_;
  if (!PlaceInAtlas(surface, cached.ref)) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!tex) {
      SDL_FreeSurface(surface);
      return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    cached.ref = {tex, surface->w, surface->h};
    cached.ownTexture = true;
  }
  // Both ways above have copied the pixels into a texture by now.
  SDL_FreeSurface(surface);
  texts_.emplace(key, cached);
  return cached.ref;
}

void SdlRenderer::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawBatch(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            TextureRef texture) {
  // A null handle makes SDL draw with vertex colours alone.
  SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture.handle),
                     reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

void SdlRenderer::ApplyClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounds outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21, a width of 11.
  const int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
  const int x1 = static_cast<int>(std::ceil(r->xMax())), y1 = static_cast<int>(std::ceil(r->yMax()));
  // SDL treats an empty rectangle as no clip at all: keep one pixel row off screen instead.
  SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  if (x1 <= x0 || y1 <= y0) rect = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::OnFrameEnd() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // frame_ has already moved on, so an entry used in the frame just drawn has an age of 1.
    if (frame_ - it->second.lastFrame > kTextKeepFrames) {
      if (it->second.ownTexture) SDL_DestroyTexture(static_cast<SDL_Texture*>(it->second.ref.handle));
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // Atlas space is only reclaimed all at once, between frames, so no drawn item loses its pixels.
  if (atlasFull_) WipeAtlas();
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  // RGBA32 means bytes in R, G, B, A order on any byte order, and a pitch of width * 4 leaves no
  // gaps between rows.
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

}  // namespace eng
