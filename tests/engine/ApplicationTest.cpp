/*
 * Runs the application shell end to end: command line flags, headless runs, the SDL window and
 * renderer, event handling, idle waiting and the PNG writer. The usual path is to fill AppOptions,
 * call Init, build a small scene of game objects, call Run, and then read frame counts, renderer
 * statistics or a saved picture. The scene is made after Init and before Run. Window tests ask for
 * SDL's dummy video driver and skip when Init fails, except the one that expects that failure.
 * Runs end by a frame limit or by a quit event, which some tests send from a timer or a hook.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

namespace {

std::filesystem::path TempFile(const std::string& name) {
  // The process id keeps test processes that run at the same time from overwriting each other's
  // files.
  return std::filesystem::temp_directory_path() / ("brickball-present-" + std::to_string(::getpid()) + "-" + name);
}

// Takes the arguments by value because argv needs writable char pointers; they point into these
// strings and are good only until the call returns. The program name goes in front, where a real
// command line has it.
bool ParseArgs(std::vector<std::string> args, AppOptions& out, std::string& error) {
  std::vector<char*> argv;
  static std::string program = "brickball";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  return out.Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AppOptionsTest, ParsesTheWindowFlagsAndRejectsBadValues) {
  AppOptions o;
  std::string err;
  const std::string shot = TempFile("x.png").string();
  ASSERT_TRUE(ParseArgs({"--quit-after-frames", "30", "--screenshot", shot, "--size", "600x1000"}, o, err)) << err;
  EXPECT_EQ(o.quitAfterFrames, 30);
  EXPECT_EQ(o.screenshot, shot);
  EXPECT_EQ(o.width, 600);
  EXPECT_EQ(o.height, 1000);
  EXPECT_FALSE(o.headless);
  AppOptions h;
  // Here the value is joined to its flag with an equals sign, while the call above passes it as a
  // separate argument; both forms must parse.
  ASSERT_TRUE(ParseArgs({"--headless", "--quit-after-frames=2"}, h, err)) << err;
  EXPECT_TRUE(h.headless);
  // Covers missing values, numbers that are zero, negative, hexadecimal or followed by letters,
  // and combinations that cannot work: a screenshot or a headless run without a frame limit, and a
  // screenshot without a window.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--quit-after-frames"},
                                       {"--quit-after-frames", "0"},
                                       {"--quit-after-frames", "12x"},
                                       {"--quit-after-frames", "-3"},
                                       {"--quit-after-frames", "0x10"},
                                       {"--screenshot"},
                                       {"--screenshot", shot},
                                       {"--screenshot", shot, "--headless", "--quit-after-frames", "1"},
                                       {"--headless"},
                                       {"--size", "600"},
                                       {"--size", "10x10"},
                                       {"--dialog", "PauseDialog"}}) {
    AppOptions b;
    // Clears the message of the previous case, so the text found below must come from this one.
    err.clear();
    EXPECT_FALSE(ParseArgs(bad, b, err)) << bad[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(ApplicationTest, HeadlessRunsTheRequestedFramesWithoutADisplay) {
  AppOptions o;
  o.headless = true;
  o.quitAfterFrames = 12;
  Application app(o);
  ASSERT_TRUE(app.Init());
  auto* null = dynamic_cast<NullRenderer*>(&app.renderer());
  ASSERT_NE(null, nullptr);
  GameObject::Create("brick")->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{1, 1}, Color::White(), 0.2f);
  GameObject::Create("label")->AddComponent<TextRenderer>("7", 0.4f, Color::White(), true);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.framesRun(), 12);
  EXPECT_EQ(null->framesDrawn(), 12);
  // Two items after twelve frames shows that the statistics cover one frame and do not add up over
  // the run.
  EXPECT_EQ(null->stats().items, 2);
  // Twelve frames of 1/60 s make 0.2 s, however fast the machine ran them.
  EXPECT_NEAR(Time::unscaledTime(), 12 / 60.0, 1e-6) << "fixed frame time, no wall clock";
}

TEST(ApplicationTest, HeadlessScreenshotFailsLoudly) {
  AppOptions o;
  o.headless = true;
  o.quitAfterFrames = 1;
  // Sets the fields directly because Parse refuses a headless screenshot; the run itself has to
  // report the failure too.
  o.screenshot = TempFile("none.png").string();
  Application app(o);
  ASSERT_TRUE(app.Init());
  EXPECT_NE(app.Run(), 0) << "no pixels to save must not report success";
  EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

// The real SDL backend on the dummy video driver (software renderer): what is drawn is what the
// screenshot holds.
TEST(ApplicationTest, SdlBackendDrawsWhatTheScreenshotShows) {
  // The last argument 0 keeps a driver already chosen in the environment; dummy is only the
  // fallback.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const auto bmp = TempFile("shot.bmp");
  AppOptions o;
  o.width = 200;
  o.height = 320;
  o.quitAfterFrames = 3;
  o.screenshot = bmp.string();
  Application app(o);
  if (!app.Init()) GTEST_SKIP() << "no SDL video driver here";
  auto* sdl = dynamic_cast<SdlRenderer*>(&app.renderer());
  ASSERT_NE(sdl, nullptr);
  app.renderer().SetClearColor(Color::Hex(0x1B1F3B));
  Camera& cam = app.renderer().camera();
  // The size is half the visible height, so 3.2 units fill 320 pixels. The unit square then covers
  // x 50 to 150 and y 110 to 210, and the label at 1.2 is centred on row 40.
  cam.orthographicSize = 1.6f;  // 100 px per unit
  GameObject* go = GameObject::Create("red");
  go->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{1, 1}, Color::Hex(0xFF0000));
  auto* blue = GameObject::Create("blue")->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.4f, 0.4f}, Color::Hex(0x0000FF));
  blue->sortingLayer = -1;  // under the red square: hidden
  GameObject::Create("label")->AddComponent<TextRenderer>("12", 0.3f, Color::White(), true)->transform()->SetLocalPosition({0, 1.2f});
  ASSERT_EQ(app.Run(), 0);
  EXPECT_EQ(sdl->cachedTexts(), 1u) << "one entry per string, reused every frame";

  SDL_Surface* loaded = SDL_LoadBMP(bmp.string().c_str());
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  // RGBA32 stores the bytes as red, green, blue, alpha on any machine, which the pixel reader
  // below depends on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 320);
  auto pixel = [s](int x, int y) {
    // Steps down by pitch, not by width times 4, since SDL may pad the rows of a surface.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  };
  EXPECT_EQ(pixel(100, 160), 0xFF0000u) << "the red square covers the blue circle";
  // Point (145, 115) is 5 pixels inside the square's top right corner, so it fails if the square
  // is drawn too small or off centre. Point (160, 160) below lies 10 pixels outside the right
  // edge.
  EXPECT_EQ(pixel(100 + 45, 160 - 45), 0xFF0000u);
  EXPECT_EQ(pixel(5, 5), 0x1B1F3Bu) << "background";
  EXPECT_EQ(pixel(100 + 60, 160), 0x1B1F3Bu) << "outside the square";
  int bright = 0;  // the white label above the square
  // Searches a box around the label's centre and counts only pure white, so the blended edge
  // pixels of the glyphs do not matter.
  for (int y = 30; y < 50; ++y)
    for (int x = 80; x < 120; ++x) bright += pixel(x, y) == 0xFFFFFFu;
  EXPECT_GT(bright, 20);
  SDL_FreeSurface(s);
  std::filesystem::remove(bmp);
}

// A window that only its player can end must be seen: on a driver that shows nothing it would run
// unseen until killed. The same driver still serves runs that end by themselves (above).
TEST(ApplicationTest, AWindowThatOnlyClosingEndsNeedsADisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppOptions o;
  std::string err;
  // An empty command line stands for a plain start: no frame limit, so nothing but the player
  // would end the run.
  ASSERT_TRUE(ParseArgs({}, o, err)) << err;
  ASSERT_TRUE(o.refuseHiddenWindow);
  Application app(o);
  // Capturing starts just before Init, so the text searched below is what the refusal printed.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(app.Init());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_NE(said.find("sim"), std::string::npos) << "tells how to play without one: " << said;
}

// Board numbers share atlas pages: a board full of labels costs one call for all its text, and a
// full atlas falls back to own textures for the frame, then starts over.
TEST(ApplicationTest, SdlTextSharesAtlasPagesAndSurvivesAFullAtlas) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppOptions o;
  o.width = 200;
  o.height = 320;
  o.quitAfterFrames = 1;
  Application app(o);
  if (!app.Init()) GTEST_SKIP() << "no SDL video driver here";
  auto* sdl = dynamic_cast<SdlRenderer*>(&app.renderer());
  ASSERT_NE(sdl, nullptr);
  for (int i = 0; i < 60; ++i) {
    GameObject* go = GameObject::Create("brick");
    go->transform()->SetLocalPosition({-1.5f + (i % 10) * 0.3f, -2 + (i / 10) * 0.3f});
    // Bricks and numbers sit on separate sorting layers, so all 60 bricks are drawn before all 60
    // numbers. Mixed in one layer they could alternate between shape and text and break the
    // batches up.
    go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{0.28f, 0.28f}, Color::White(), 0.05f)->sortingLayer = 1;
    auto* t = go->AddComponent<TextRenderer>(std::to_string(i), 0.12f, Color::White(), true);
    t->outline = true;
    t->sortingLayer = 2;
  }
  ASSERT_EQ(app.Run(), 0);
  EXPECT_EQ(sdl->stats().items, 120);
  EXPECT_EQ(sdl->stats().batches, 2) << "all bricks in one call, all numbers in another";
  EXPECT_EQ(sdl->atlasPages(), 1u);

  TextureRef first = sdl->GetText({"12", 20, true, 1});
  TextureRef again = sdl->GetText({"12", 20, true, 1});
  // The same key must return the same place in the same page, not a second copy of the text.
  EXPECT_EQ(first.handle, again.handle);
  EXPECT_FLOAT_EQ(first.u0, again.u0);
  EXPECT_LT(first.u0, first.u1);
  EXPECT_LT(first.v0, first.v1);
  // Fill every page with large distinct strings; each request must still come back drawable.
  int fallbacks = 0;
  for (int i = 0; i < 2000; ++i) {
    TextureRef r = sdl->GetText({"wide label " + std::to_string(i), 60, false, 0});
    ASSERT_NE(r.handle, nullptr) << i;
    ASSERT_GT(r.width, 0);
    // Coordinates from 0 to 1 mean that the text fills a whole texture of its own, which marks it
    // as a fallback; text in a page covers just a part of it.
    if (r.u0 == 0 && r.v0 == 0 && r.u1 == 1 && r.v1 == 1) ++fallbacks;
  }
  // The page count stops at its limit even though 2000 different labels were asked for.
  EXPECT_EQ(sdl->atlasPages(), static_cast<size_t>(SdlRenderer::kMaxAtlasPages));
  EXPECT_GT(fallbacks, 0);
  size_t before = sdl->cachedTexts();
  app.engine().Frame(1 / 60.f);  // the frame end wipes the full pages
  EXPECT_LT(sdl->cachedTexts(), before);
  TextureRef fresh = sdl->GetText({"12", 20, true, 1});
  EXPECT_NE(fresh.handle, nullptr);
  // The same text now gets a partial range again, so the wipe has made room in the pages and the
  // fallback did not stay on.
  EXPECT_NE(fresh.u1, 1.0f) << "back in an atlas page";
}

TEST(ApplicationTest, SdlEventsReachPauseResizeInputAndQuit) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppOptions o;
  o.width = 200;
  o.height = 320;
  // Only a backstop: if the quit event were missed, the run would still end, and the frame count
  // below would show it.
  o.quitAfterFrames = 50;
  Application app(o);
  if (!app.Init()) GTEST_SKIP() << "no SDL video driver here";
  std::vector<bool> pauses;
  app.onPause = [&](bool p) { pauses.push_back(p); };
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  // All these events are queued before Run, so the first frame has to handle them together and in
  // this order: press, background twice, foreground, Escape.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 50;
  e.button.y = 60;
  push(e);
  e = {};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  push(e);
  push(e);  // told twice: paused once
  e.type = SDL_APP_DIDENTERFOREGROUND;
  push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  push(e);
  // Each flag starts at the value that fails the test, so a hook that never runs cannot pass.
  bool sawBack = false, heldAfterPause = true;
  app.engine().AddHook(Engine::Hook::AfterUpdate, [&] {
    // Latches the result, because a later frame without the key would otherwise set it back to
    // false.
    sawBack = sawBack || app.input().BackPressed();
    heldAfterPause = app.input().PointerHeld();
    if (Time::frameCount() == 1) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.framesRun(), 1) << "quit is handled before the next frame";
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sawBack);
  EXPECT_FALSE(heldAfterPause) << "going to the background releases the touch";
  EXPECT_EQ(app.renderer().camera().screenHeight(), 320);
}

// Pushes an event of the given type from SDL's timer thread.
struct TimedPush {
  Uint32 type;
  // Atomic because SDL's timer thread sets it while the main thread reads it in the frame hook.
  std::atomic<bool> pushed{false};
  static Uint32 Fire(Uint32, void* self) {
    auto* t = static_cast<TimedPush*>(self);
    t->pushed = true;  // before the push: the frame it wakes counts as after it
    SDL_Event e{};
    e.type = t->type;
    SDL_PushEvent(&e);
    // Returning 0 tells SDL not to repeat the timer, so each one pushes a single event.
    return 0;
  }
};

// A window with nothing to animate draws its first frames and then waits, drawing nothing, until an
// event wakes it for one frame (and the settle frames) at once.
TEST(ApplicationTest, AnIdleWindowWaitsAndAnEventWakesIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppOptions o;
  o.width = 200;
  o.height = 320;
  Application app(o);
  if (!app.Init()) GTEST_SKIP() << "no SDL video driver here";
  GameObject::Create("still")->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{1, 1}, Color::White());
  // Both objects must outlive their timers, which hold plain pointers to them; the timers are
  // removed before the test returns.
  TimedPush wake{SDL_USEREVENT}, quit{SDL_QUIT};
  int before = 0, after = 0;
  // Sorts each frame by whether the wake event had been sent when the frame began.
  app.engine().AddHook(Engine::Hook::FrameBegin, [&] { ++(wake.pushed ? after : before); });
  SDL_TimerID t1 = SDL_AddTimer(150, &TimedPush::Fire, &wake);
  SDL_TimerID t2 = SDL_AddTimer(400, &TimedPush::Fire, &quit);
  ASSERT_NE(t1, 0) << SDL_GetError();
  ASSERT_NE(t2, 0) << SDL_GetError();
  EXPECT_EQ(app.Run(), 0);
  SDL_RemoveTimer(t1);
  SDL_RemoveTimer(t2);
  EXPECT_TRUE(quit.pushed);
  EXPECT_GE(before, 1);
  EXPECT_LE(before, 1 + Engine::kSettleFrames) << "at 60 frames a second 150 ms would hold 9";
  EXPECT_GE(after, 1) << "the event is drawn before the quit that comes 250 ms later";
  // The upper limit shows that the window goes back to waiting after the event instead of drawing
  // on until the quit.
  EXPECT_LE(after, 1 + Engine::kSettleFrames);
}

// A tween keeps the window drawing until it ends; a window that slept through it would never end it.
TEST(ApplicationTest, AWindowKeepsDrawingWhileATweenPlays) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppOptions o;
  o.width = 200;
  o.height = 320;
  Application app(o);
  if (!app.Init()) GTEST_SKIP() << "no SDL video driver here";
  auto* box = GameObject::Create("box")->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{1, 1}, Color::White());
  bool completed = false;
  // The end of the tween is what quits the run, so nothing else in the scene has to keep the
  // window awake.
  DOValue(0, 1, 0.3f, [box](float v) { box->color.a = v; })
      .SetTarget(box)
      .SetUpdate(true)
      .OnComplete([&] {
        completed = true;
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
      });
  // If the window fell asleep during the 0.3 s tween, this quit would end the run after 5 s and
  // the test would fail instead of hanging.
  TimedPush giveUp{SDL_QUIT};
  SDL_TimerID t = SDL_AddTimer(5000, &TimedPush::Fire, &giveUp);
  ASSERT_NE(t, 0) << SDL_GetError();
  EXPECT_EQ(app.Run(), 0);
  SDL_RemoveTimer(t);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(giveUp.pushed);
  EXPECT_GE(app.framesRun(), 3);
}

TEST(PngWriterTest, WritesAValidStoredPng) {
  const int w = 3, h = 2;
  std::vector<uint8_t> rgba(w * h * 4, 0);
  // Writes only the red bytes, 0, 40, 80 and so on up to 200, so the six pixels all differ.
  for (int i = 0; i < w * h; ++i) rgba[i * 4] = static_cast<uint8_t>(40 * i);
  const auto path = TempFile("tiny.png");
  ASSERT_TRUE(PngWriter::Write(path.string(), rgba, w, h));
  std::ifstream f(path, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The least a file can hold is the 8 byte signature, a 25 byte IHDR chunk (13 of data and 12 of
  // framing) and an empty 12 byte IEND.
  ASSERT_GT(bytes.size(), 8u + 25 + 12);
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(sig, sig + 8, bytes.begin()));
  // Every chunk's CRC covers its type and data.
  size_t at = 8;
  std::vector<std::string> types;
  while (at + 12 <= bytes.size()) {
    // Each chunk is a big-endian length, 4 bytes of type, the data and a 4 byte CRC. The length
    // counts the data alone, so IHDR at offset 8 with length 13 puts the next chunk at 8 + 12 + 13
    // = 33.
    uint32_t len = (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    ASSERT_LE(at + 12 + len, bytes.size());
    types.emplace_back(bytes.begin() + at + 4, bytes.begin() + at + 8);
    uint32_t crc = (bytes[at + 8 + len] << 24) | (bytes[at + 9 + len] << 16) | (bytes[at + 10 + len] << 8) | bytes[at + 11 + len];
    // Starts at the type and runs for len + 4 bytes, which leaves out the length field.
    EXPECT_EQ(crc, PngWriter::Crc32(bytes.data() + at + 4, len + 4)) << types.back();
    at += 12 + len;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // The chunks must end exactly at the end of the file, with no stray bytes behind IEND.
  EXPECT_EQ(at, bytes.size());
  // This is the well-known check value of CRC-32 for these nine digits. It tests the function on
  // its own, since the loop above would accept any function the writer also used.
  EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xCBF43926u);
  std::filesystem::remove(path);
  EXPECT_FALSE(PngWriter::Write("/nonexistent-dir/x.png", rgba, w, h));
  // Three rows of three pixels need 36 bytes and the buffer holds 24, so the writer has to refuse
  // rather than read past the end.
  EXPECT_FALSE(PngWriter::Write(path.string(), rgba, w, h + 1)) << "too few pixels";
}

}  // namespace
