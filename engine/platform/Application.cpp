#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace eng {

bool AppOptions::Parse(int argc, char** argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      headless = true;
    } else if (a == "--quit-after-frames") {
      const char* v = value("--quit-after-frames");
      if (!v) return false;
      char* end = nullptr;
      long n = std::strtol(v, &end, 10);
      if (!end || *end || n < 1 || n > 100000000) {
        error = "--quit-after-frames wants a positive whole number, got '" + std::string(v) + "'";
        return false;
      }
      quitAfterFrames = static_cast<int>(n);
    } else if (a == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return false;
      screenshot = v;
    } else if (a == "--size") {
      const char* v = value("--size");
      if (!v) return false;
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
        error = "--size wants WIDTHxHEIGHT, got '" + std::string(v) + "'";
        return false;
      }
      width = w;
      height = h;
    }
  }
  return true;
}

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
  engine_.scene().DestroyAll();
  // The renderer's textures belong to the SDL renderer: drop the service before destroying it.
  engine_.Set<Renderer>(nullptr);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool Application::Init() {
  Camera& cam = Engine::Service<Camera>();
  input_ = &Input::Install(engine_);
  if (options_.headless) {
    cam.SetViewport(options_.width, options_.height);
    renderer_ = Renderer::Install(engine_, std::make_shared<NullRenderer>());
    return true;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
    return false;
  }
  renderer_ = Renderer::Install(engine_, std::make_shared<SdlRenderer>(sdlRenderer_));
  UpdateViewport();
  return true;
}

void Application::UpdateViewport() {
  int pw = options_.width, ph = options_.height;
  if (sdlRenderer_) {
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelScaleX_ = ww > 0 ? static_cast<float>(pw) / ww : 1;
    pixelScaleY_ = wh > 0 ? static_cast<float>(ph) / wh : 1;
  }
  Engine::Service<Camera>().SetViewport(pw, ph);
  if (onResize) onResize(pw, ph);
}

void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) input_->Release();  // a press must not stay held while away
  if (onPause) onPause(paused);
}

void Application::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Application::HandleEvent(const SDL_Event& e) {
  // Any event may change what the window shows (an exposed or resized window, a touch): draw a frame.
  engine_.RequestFrame();
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: UpdateViewport(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
      }
      break;
    default: input_->HandleEvent(e, pixelScaleX_, pixelScaleY_); break;
  }
}

bool Application::MayWaitForInput() const {
  // A run of a set number of frames (screenshots, tests) never waits: nobody would wake it.
  return !options_.headless && options_.quitAfterFrames == 0;
}

void Application::WaitForInput() {
  // Nothing can change before the next event; the timeout only bounds a wake-up the platform missed.
  constexpr int kWaitMs = 500;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, kWaitMs)) HandleEvent(e);
}

double Application::FramePeriod() const {
  SDL_RendererInfo info{};
  const bool vsync = sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  const int hz = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  if (!vsync || hz <= 0) return 1.0 / 60.0;
  // Presenting waits for the display and sets the pace; the cap, a little above the display's rate,
  // only catches a present that does not wait after all.
  return 0.9 / hz;
}

void Application::PaceFrame(FramePacer& pacer) {
  const double now = static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
  const double delay = pacer.DelayAfterFrame(now);
  if (delay > 0) SDL_Delay(static_cast<uint32_t>(delay * 1000.0));
}

bool Application::SaveScreenshot() {
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
  if (!renderer_->ReadPixels(pixels, w, h)) {
    std::fprintf(stderr, "screenshot: no pixels to read (headless?)\n");
    return false;
  }
  if (!PngWriter::Write(options_.screenshot, pixels, w, h)) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", options_.screenshot.c_str());
    return false;
  }
  return true;
}

int Application::Run() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t last = SDL_GetPerformanceCounter();
  FramePacer pacer(options_.headless ? 0.0 : FramePeriod());
  bool waited = false;
  int exitCode = 0;
  while (!quit_) {
    float dt = options_.headlessDelta;
    if (!options_.headless) {
      PollEvents();
      if (quit_) break;
      if (MayWaitForInput() && !engine_.NeedsFrame()) {
        WaitForInput();
        waited = true;
        continue;
      }
      uint64_t now = SDL_GetPerformanceCounter();
      if (waited) {
        // Time spent waiting is no game time (nothing was moving): the first frame is a normal one.
        last = now - static_cast<uint64_t>(pacer.period() * static_cast<double>(freq));
        pacer.Restart();
        waited = false;
      }
      dt = static_cast<float>(static_cast<double>(now - last) / freq);
      last = now;
    }
    engine_.Frame(dt);
    ++frames_;
    bool lastFrame = options_.quitAfterFrames > 0 && frames_ >= options_.quitAfterFrames;
    if (lastFrame && !options_.screenshot.empty() && !SaveScreenshot()) exitCode = 1;
    renderer_->Present();
    if (lastFrame) break;
    if (!options_.headless) PaceFrame(pacer);
  }
  return exitCode;
}

}  // namespace eng
