#include <gtest/gtest.h>

#include "engine/render/Camera.h"

using namespace eng;

namespace {

struct Viewport {
  int w, h;
};

// The demo's framing: a 4.5 × 6.4 play area plus HUD must stay visible on any window shape.
Camera GameCamera(Viewport v) {
  Camera cam;
  cam.position = {0, -0.25f};
  cam.orthographicSize = 4.65f;
  cam.minVisibleWidth = 4.8f;
  cam.SetViewport(v.w, v.h);
  return cam;
}

const Viewport kViewports[] = {{540, 960}, {1080, 1920}, {300, 960}, {960, 540}, {1080, 2400}, {1, 1}};

TEST(CameraTest, WorldScreenRoundTripOnEveryWindowShape) {
  for (Viewport v : kViewports) {
    Camera cam = GameCamera(v);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-2.25f, 3.2f}, Vec2{2.25f, -3.2f}, Vec2{10, -7}}) {
      Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-4f) << v.w << "x" << v.h;
      EXPECT_NEAR(back.y, p.y, 1e-4f) << v.w << "x" << v.h;
      Vec2 viaMatrix = cam.WorldToScreenMatrix().Apply(p);
      Vec2 direct = cam.WorldToScreen(p);
      EXPECT_NEAR(viaMatrix.x, direct.x, 1e-3f);
      EXPECT_NEAR(viaMatrix.y, direct.y, 1e-3f);
    }
  }
}

TEST(CameraTest, ScreenAxesPointRightAndDown) {
  Camera cam = GameCamera({540, 960});
  Vec2 centre = cam.WorldToScreen(cam.position);
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  Vec2 upRight = cam.WorldToScreen(cam.position + Vec2{1, 1});
  EXPECT_GT(upRight.x, centre.x);
  EXPECT_LT(upRight.y, centre.y);
}

TEST(CameraTest, PlayAreaStaysVisibleAfterResize) {
  for (Viewport v : kViewports) {
    Camera cam = GameCamera(v);
    Vec2 visible = cam.VisibleSize();
    EXPECT_GE(visible.x + 1e-3f, 4.8f) << v.w << "x" << v.h;
    EXPECT_GE(visible.y + 1e-3f, 9.3f) << v.w << "x" << v.h;
    // Square pixels: the same number of pixels per unit on both axes.
    Vec2 a = cam.WorldToScreen({0, 0}), b = cam.WorldToScreen({1, 1});
    EXPECT_NEAR(b.x - a.x, a.y - b.y, 1e-3f);
  }
  // Narrowing the window widens the view instead of cutting the sides off.
  Camera cam = GameCamera({540, 960});
  float tall = cam.EffectiveHalfHeight();
  cam.SetViewport(300, 960);
  EXPECT_GT(cam.EffectiveHalfHeight(), tall);
  EXPECT_NEAR(cam.VisibleSize().x, 4.8f, 1e-3f);
  // A window the height fit already covers keeps the configured height.
  cam.SetViewport(1080, 1920);
  EXPECT_FLOAT_EQ(cam.EffectiveHalfHeight(), 4.65f);
}

}  // namespace
