#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

class ArgReader;
class FramePacer;
class Input;
class Renderer;

struct AppOptions {
  std::string title = "brickball";
  int width = 540, height = 960;
  bool headless = false;      // no window: null renderer, fixed 1/60 s frames as fast as possible
  int quitAfterFrames = 0;    // 0: run until closed
  std::string screenshot;     // written from the last frame drawn (PNG, or BMP by extension)
  float headlessDelta = 1.0f / 60.0f;
  // Set by the command line for a run that ends only when its window is closed: Init then refuses a
  // video driver that shows nothing (SDL's dummy or offscreen), which would run unseen until killed.
  bool refuseHiddenWindow = false;

  enum class Match { Taken, NotMine, Bad };
  // Reads the option the reader stands on when it is one of the window's (--headless,
  // --quit-after-frames N, --screenshot FILE, --size WxH); Bad sets error to one line.
  Match ParseOption(ArgReader& args, std::string& error);
  // Checks the options together once all are read; the screenshot's folder must be writable now, not
  // after the run. Sets refuseHiddenWindow.
  bool Check(std::string& error);
  // A command line of these options only: anything else is refused. Runs Check.
  bool Parse(int argc, char** argv, std::string& error);
  // One line per option above, for --help.
  static const char* Usage();
};

// Owns the engine, the window and the services; runs the frame loop with real frame time. A window
// presents at the display's rate (vsync, else a cap at 60 frames a second) and, while the engine has
// nothing to animate, draws nothing and waits for the next event.
class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the window and renderer (accelerated, else software), or the headless services.
  bool Init();
  // Runs until quit; returns the process exit code.
  int Run();
  void Quit() { quit_ = true; }

  Engine& engine() { return engine_; }
  Renderer& renderer() { return *renderer_; }
  Input& input() { return *input_; }
  const AppOptions& options() const { return options_; }
  int framesRun() const { return frames_; }

  // Called with true when the game goes to the background or loses focus, false when it is back.
  std::function<void(bool paused)> onPause;
  // Called with the new drawable size in pixels.
  std::function<void(int width, int height)> onResize;

 private:
  void ReportNoDisplay(const char* why) const;
  void PollEvents();
  void HandleEvent(const SDL_Event& e);
  bool MayWaitForInput() const;
  void WaitForInput();
  double FramePeriod() const;
  void PaceFrame(FramePacer& pacer);
  void SetPaused(bool paused);
  void UpdateViewport();
  bool SaveScreenshot();

  AppOptions options_;
  Engine engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  Renderer* renderer_ = nullptr;
  Input* input_ = nullptr;
  bool sdlStarted_ = false;
  bool quit_ = false;
  bool paused_ = false;
  int frames_ = 0;
  float pixelScaleX_ = 1, pixelScaleY_ = 1;
};

}  // namespace eng
