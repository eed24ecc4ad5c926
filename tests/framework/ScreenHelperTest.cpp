/*
 * Checks the maths that fits the game to differently shaped windows, and the components and colour
 * helpers that act on live objects. The first test calls the pure functions; the later ones build
 * an engine, set the camera's viewport, create objects and read back the resulting sizes. The
 * viewport has to be set before a helper runs, because the canvas and camera sizes are derived
 * from it.
 */
#include <gtest/gtest.h>

#include "game/framework/ScreenHelper.h"

TEST(ScreenHelperTest, PadAndCameraMaths) {
  EXPECT_FALSE(ScreenHelper::IsPadAspect(9, 16));
  EXPECT_TRUE(ScreenHelper::IsPadAspect(3, 4));
  // The answer is held statically, so it is cleared before the first question and again
  // afterwards, or it would leak between tests.
  ScreenHelper::ResetIsPad();
  EXPECT_TRUE(ScreenHelper::IsPad(3, 4));
  EXPECT_TRUE(ScreenHelper::IsPad(9, 16));  // the first answer is kept
  ScreenHelper::ResetIsPad();
  // The design shape is 9:16, so the size grows as the window gets narrower: 8 * 0.5625 / (9 /
  // 19.5) = 9.75.
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 9, 19.5f), 9.75f, 1e-4);
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 9, 19.5f, 0, 9), 9.f, 1e-6);
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 3, 4, 7.5f, 0), 7.5f, 1e-6);
  EXPECT_NEAR(ScreenHelper::VerticalFov(60, 9, 16, 9, 16), 60.f, 1e-3);
}

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/VeltUtil.h"
#include "game/framework/screen/AdjustSafeArea.h"
#include "game/framework/screen/ResizeCamera.h"

namespace {

struct ScreenCase {
  int w, h;
};
// A tall phone, the design shape at two sizes, a landscape desktop window, a wide strip.
constexpr ScreenCase kScreens[] = {{400, 900}, {540, 960}, {1080, 1920}, {1280, 720}, {3000, 600}, {720, 2400}};

TEST(ScreenHelperTest, AnAdaptedCanvasHoldsTheWholeDesignOnEveryScreen) {
  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // A new engine for each shape, so no canvas from the previous round can be found as the
    // scene's first one.
    eng::Engine engine;
    eng::Engine::Service<eng::Camera>().SetViewport(s.w, s.h);
    eng::GameObject* root = eng::GameObject::Create("Canvas");
    eng::Canvas* canvas = root->AddComponent<eng::Canvas>();
    eng::GameObject* child = eng::GameObject::Create("Panel", root->transform());
    auto* panel = child->AddComponent<eng::RectTransform>();
    ASSERT_EQ(ScreenHelper::HighlyAdapted(panel), canvas) << "found through the parents";
    // Read only after HighlyAdapted, which is what fits the canvas to the viewport.
    const eng::Vec2 size = canvas->size();
    EXPECT_GE(size.x, 540 - 0.01f);
    EXPECT_GE(size.y, 960 - 0.01f);
    // One side fits the design exactly: the other only grows.
    const bool wide = static_cast<float>(s.w) / static_cast<float>(s.h) > 540.0f / 960.0f;
    // At 400x900 the width is held at 540 and the height becomes 1215; at 1280x720 the height is
    // held at 960 and the width becomes about 1707.
    EXPECT_NEAR(wide ? size.y : size.x, wide ? 960 : 540, 0.01f);
    // A component outside any canvas is served by the scene's first canvas.
    eng::GameObject* loose = eng::GameObject::Create("Loose");
    EXPECT_EQ(ScreenHelper::HighlyAdapted(loose->AddComponent<eng::RectTransform>()), canvas);
  }
}

TEST(ScreenHelperTest, TheCameraSizeFollowsTheWindowShapeWithinItsLimits) {
  struct Case {
    int w, h;
    float minSize, maxSize, expected;
  };
  // Limits of 0 mean no limit. Without the lower limit, the 1280x720 case would give 8 * 0.5625 /
  // 1.778, about 2.53.
  const Case cases[] = {
      {540, 960, 0, 0, 8},
      {900, 1950, 0, 0, 8 * 0.5625f / (900.0f / 1950.0f)},  // 9:19.5, about 9.75
      {900, 1950, 0, 9, 9},
      {1280, 720, 8, 0, 8},  // a wide window would zoom in; the lower limit keeps the design height
  };
  for (const Case& c : cases) {
    eng::Engine engine;
    eng::Camera& cam = eng::Engine::Service<eng::Camera>();
    cam.SetViewport(c.w, c.h);
    auto* resize = eng::GameObject::Create("Camera")->AddComponent<ResizeCamera>();
    resize->cameraOriginSize = 8;
    resize->minSize = c.minSize;
    resize->maxSize = c.maxSize;
    // Applied by hand so that the first size can be checked before any frame has run.
    resize->Apply();
    EXPECT_NEAR(cam.orthographicSize, c.expected, 1e-3) << c.w << "x" << c.h;
    // The window changes shape: the next frame follows it.
    cam.SetViewport(c.h, c.w);
    // Apply is not called again: the component has to notice the swapped viewport during the
    // frame.
    engine.Frame(1 / 60.f);
    EXPECT_NEAR(cam.orthographicSize, ScreenHelper::CameraSize(8, static_cast<float>(c.h), static_cast<float>(c.w), c.minSize, c.maxSize), 1e-3);
  }
}

TEST(ScreenHelperTest, TheSafeAreaPanelKeepsClearOfTheNotch) {
  eng::Engine engine;
  eng::Engine::Service<eng::Camera>().SetViewport(540, 960);
  eng::GameObject* root = eng::GameObject::Create("Canvas");
  auto* canvas = root->AddComponent<eng::Canvas>();
  auto* panel = eng::GameObject::Create("Safe", root->transform())->AddComponent<eng::RectTransform>();
  // Stretched anchors run from 0 to 1, which is the layout the first Apply must leave alone.
  panel->Stretch();
  // Without a safe area (or one covering the screen) the panel is left as laid out.
  panel->gameObject()->AddComponent<AdjustSafeArea>()->Apply();
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 0);
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 1);
  // A 48-pixel notch at the top and a 24-pixel bar at the bottom.
  canvas->SetSafeArea({0, 48, 540, 960 - 48 - 24});
  panel->GetComponent<AdjustSafeArea>()->Apply();
  const eng::Rect r = panel->rect();
  // The safe area is given with y counted from the top, while the panel's rect counts from the
  // bottom. The 24-pixel bar therefore becomes the lower edge, and the upper edge is 24 + 888 =
  // 912.
  EXPECT_NEAR(r.y, 24, 0.01f);
  EXPECT_NEAR(r.yMax(), 960 - 48, 0.01f);
  EXPECT_NEAR(r.width, 540, 0.01f);
}

TEST(ScreenHelperTest, ColourHelpersReplaceOnlyWhatTheySay) {
  struct Case {
    const char* hex;
    bool reads;
    eng::Color colour;
  };
  // Exactly six hex digits in either case are read, without a leading #. Anything else gives an
  // empty optional rather than a default colour.
  const Case cases[] = {{"FF8000", true, {1, 128 / 255.0f, 0, 1}}, {"1b1f3b", true, eng::Color::Hex(0x1B1F3B)},
                        {"FFF", false, {}}, {"GG0000", false, {}}, {"#FF0000", false, {}}, {"", false, {}}};
  for (const Case& c : cases) {
    const auto got = VeltUtil::FormatColor(c.hex);
    ASSERT_EQ(got.has_value(), c.reads) << c.hex;
    // A refused string has no colour to compare.
    if (!got) continue;
    EXPECT_NEAR(got->r, c.colour.r, 1e-6) << c.hex;
    EXPECT_NEAR(got->g, c.colour.g, 1e-6) << c.hex;
    EXPECT_NEAR(got->b, c.colour.b, 1e-6) << c.hex;
    EXPECT_FLOAT_EQ(got->a, 1);
  }
  eng::Engine engine;
  auto* image = eng::GameObject::Create("Image")->AddComponent<eng::Image>(eng::Color{1, 0, 0, 0.5f});
  VeltUtil::SetColor(image, eng::Color{0, 1, 0, 1});
  EXPECT_FLOAT_EQ(image->color.g, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f) << "the colour changes, the alpha stays";
  VeltUtil::SetAlpha(image, 0.25f);
  EXPECT_FLOAT_EQ(image->color.g, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  // The casts give the null a type, which picks the overload under test.
  VeltUtil::SetAlpha(static_cast<eng::SpriteRenderer*>(nullptr), 0.3f);  // a missing target is ignored
  VeltUtil::SetColor(static_cast<eng::Graphic*>(nullptr), eng::Color::White());
}

}  // namespace
