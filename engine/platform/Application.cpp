/*
 * Turns command-line options into checked settings, then owns the SDL window, the renderer and the
 * engine and drives the frame loop. Init has to succeed before Run, because Run reaches through
 * renderer_ and input_, which Init sets. In a windowed run a pass drains the events, then either
 * waits for input or measures the frame time, runs one engine frame, presents it and sleeps. A
 * headless run skips events and pacing and feeds the engine a fixed delta. Event handling steers
 * the loop through quit_ and the engine's frame request.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/ArgReader.h"
#include "engine/platform/DecimalNumber.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/FileAccess.h"

namespace eng {

// NotMine leaves error untouched, so a caller with further options can try its own next. The
// reference a stays valid across args.Value(), which does not change the name.
AppOptions::Match AppOptions::ParseOption(ArgReader& args, std::string& error) {
  const std::string& a = args.name();
  auto value = [&]() -> std::optional<std::string> {
    auto v = args.Value();
    if (!v) error = a + " needs a value";
    return v;
  };
  if (a == "--headless") {
    // Refuses "--headless=0", which would otherwise switch headless on.
    if (args.hasInlineValue()) {
      error = a + " takes no value";
      return Match::Bad;
    }
    headless = true;
  } else if (a == "--quit-after-frames") {
    auto v = value();
    if (!v) return Match::Bad;
    // The lower bound keeps 0 free for its meaning of "run until closed"; the upper one fits an
    // int, so the cast below loses nothing.
    auto n = DecimalNumber::Whole(*v, 1, 100000000);
    if (!n) {
      error = a + " needs a whole number from 1 to 100000000, not '" + *v + "'";
      return Match::Bad;
    }
    quitAfterFrames = static_cast<int>(*n);
  } else if (a == "--screenshot") {
    auto v = value();
    if (!v) return Match::Bad;
    // "--screenshot=" yields an empty value, and an empty name means no screenshot, so the option
    // would be dropped silently.
    if (v->empty()) {
      error = a + " needs a file name";
      return Match::Bad;
    }
    screenshot = *v;
  } else if (a == "--size") {
    auto v = value();
    if (!v) return Match::Bad;
    // Splits at the first 'x': "540x960" gives 540 and 960, while "640x480x2" leaves "480x2" for
    // the height, which Whole refuses. With no 'x' both halves stay empty and fail together.
    const std::size_t x = v->find('x');
    auto w = x == std::string::npos ? std::nullopt : DecimalNumber::Whole(std::string_view(*v).substr(0, x), 64, 8192);
    auto h = x == std::string::npos ? std::nullopt : DecimalNumber::Whole(std::string_view(*v).substr(x + 1), 64, 8192);
    if (!w || !h) {
      error = a + " needs WIDTHxHEIGHT, each from 64 to 8192, not '" + *v + "'";
      return Match::Bad;
    }
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
  } else {
    return Match::NotMine;
  }
  return Match::Taken;
}

bool AppOptions::Check(std::string& error) {
  if (headless && quitAfterFrames == 0) {
    // Nothing could ever end it: there is no window to close.
    error = "--headless needs --quit-after-frames N";
    return false;
  }
  if (!screenshot.empty()) {
    if (headless) {
      error = "--screenshot needs a window; it does not go with --headless";
      return false;
    }
    if (quitAfterFrames == 0) {
      error = "--screenshot needs --quit-after-frames N (the frame it keeps is the last one)";
      return false;
    }
    if (!FileAccess::CheckWritableFile(screenshot, error)) {
      error = "--screenshot " + error;
      return false;
    }
  }
  // A run with a frame limit ends by itself, so it may use a driver that shows nothing.
  refuseHiddenWindow = !headless && quitAfterFrames == 0;
  return true;
}

// Check runs only after the last option is read, so the options may come in any order.
bool AppOptions::Parse(int argc, char** argv, std::string& error) {
  ArgReader args(argc, argv);
  while (args.Next()) {
    switch (ParseOption(args, error)) {
      case Match::Taken: break;
      case Match::Bad: return false;
      case Match::NotMine: error = "unknown argument '" + args.name() + "'"; return false;
    }
  }
  return Check(error);
}

const char* AppOptions::Usage() {
  return "  --size WxH               window size in pixels, 64 to 8192 each (default 540x960)\n"
         "  --quit-after-frames N    stop after N frames (1 to 100000000)\n"
         "  --screenshot FILE        with --quit-after-frames: save the last frame (PNG; BMP for .bmp)\n"
         "  --headless               no window, fixed 1/60 s frames; needs --quit-after-frames\n";
}

namespace {

// SDL's drivers that draw into memory only: a window there is never seen.
bool ShowsNothing(const char* driver) {
  // SDL returns a null name when no video driver is running; that does not count as hidden.
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

void Application::ReportNoDisplay(const char* why) const {
  std::fprintf(stderr, "%s: no display to show the window (%s); without one: %s sim, or --headless --quit-after-frames N\n",
               options_.title.c_str(), why, options_.title.c_str());
}

Application::Application(AppOptions options) : options_(std::move(options)) {}

// Also cleans up after an Init that stopped halfway, hence the test before each SDL call. The
// member engine_ is destroyed only after this body, when SDL is already shut down, so whatever
// needs SDL must be released here first.
Application::~Application() {
  engine_.scene().DestroyAll();
  // The renderer's textures belong to the SDL renderer: drop the service before destroying it.
  engine_.Set<Renderer>(nullptr);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

// On failure it returns with some members set and leaves their release to the destructor. The
// headless branch returns before SDL_Init, so sdlStarted_ stays false and SDL_Quit is not called.
bool Application::Init() {
  Camera& cam = Engine::Service<Camera>();
  input_ = &Input::Install(engine_);
  if (options_.headless) {
    cam.SetViewport(options_.width, options_.height);
    renderer_ = Renderer::Install(engine_, std::make_shared<NullRenderer>());
    return true;
  }
  // SDL reads this hint when a texture is created, so it is set before any renderer exists; "1"
  // selects linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ReportNoDisplay(SDL_GetError());
    return false;
  }
  // Set at once, so that the failures below still lead to SDL_Quit.
  sdlStarted_ = true;
  // The driver is known only after SDL_Init has picked one.
  if (options_.refuseHiddenWindow && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    ReportNoDisplay((std::string("SDL video driver ") + SDL_GetCurrentVideoDriver()).c_str());
    return false;
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software fallback does not ask for vsync; FramePeriod then finds none and the pacer holds
  // the rate.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
    return false;
  }
  renderer_ = Renderer::Install(engine_, std::make_shared<SdlRenderer>(sdlRenderer_));
  UpdateViewport();
  return true;
}

// With high DPI the drawable can have more pixels than the window has units: a 540 wide window
// with a 1080 pixel drawable gives pixelScaleX_ = 2. The camera works in pixels, and input
// receives the scales along with its events. A zero window size gives scale 1 instead of a
// division by zero.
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
  // Minimizing can report both a lost focus and a minimized window; onPause must hear of the
  // change only once.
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
    // Everything not handled above goes to input, with the scales from the latest UpdateViewport.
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
  // Handles one event; PollEvents drains the others on the next pass. A timeout requests no frame,
  // so the loop comes back here if there is still nothing to draw.
  if (SDL_WaitEventTimeout(&e, kWaitMs)) HandleEvent(e);
}

// The period is the shortest time the pacer allows per frame. With vsync at 60 Hz it is 0.9 / 60 =
// 0.015 s, a cap of about 67 frames a second, which leaves the pace to the display.
double Application::FramePeriod() const {
  SDL_RendererInfo info{};
  const bool vsync = sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  // SDL gives a refresh rate of 0 when it is unknown, which leads to the 1/60 s fallback.
  const int hz = window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  if (!vsync || hz <= 0) return 1.0 / 60.0;
  // Presenting waits for the display and sets the pace; the cap, a little above the display's rate,
  // only catches a present that does not wait after all.
  return 0.9 / hz;
}

void Application::PaceFrame(FramePacer& pacer) {
  const double now = static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
  const double delay = pacer.DelayAfterFrame(now);
  // The cast drops part of a millisecond, so 0.0157 s sleeps 15 ms. The pacer measures the next
  // delay from its own grid, so these losses do not add up.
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
      // An idle pass goes back to the top without running or counting a frame, so the events just
      // received are handled before the next decision.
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
      // On the first frame after a wait, last was just set one period back, so dt comes out as
      // that period, such as 0.015 s with vsync at 60 Hz.
      dt = static_cast<float>(static_cast<double>(now - last) / freq);
      last = now;
    }
    engine_.Frame(dt);
    ++frames_;
    bool lastFrame = options_.quitAfterFrames > 0 && frames_ >= options_.quitAfterFrames;
    // Pixels are read before Present, because SDL treats the back buffer as invalid afterwards. A
    // failed save only changes the exit code; the frame is still shown.
    if (lastFrame && !options_.screenshot.empty() && !SaveScreenshot()) exitCode = 1;
    renderer_->Present();
    if (lastFrame) break;
    if (!options_.headless) PaceFrame(pacer);
  }
  return exitCode;
}

}  // namespace eng
