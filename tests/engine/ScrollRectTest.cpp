#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycast.h"

using namespace eng;

namespace {

// A 400 × 500 viewport in the middle of a 540 × 960 screen (one canvas unit a pixel) over a content
// 3000 units long, with a button near the content's top.
class ScrollRectTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;
  Engine engine;
  Input* input = nullptr;
  NullRenderer* renderer = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  float heard = -1;
  bool pressedDuringDrag = false;

  void SetUp() override {
    Engine::Service<Camera>().SetViewport(540, 960);
    input = &Input::Install(engine);
    renderer = static_cast<NullRenderer*>(Renderer::Install(engine, std::make_shared<NullRenderer>()));
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* view = GameObject::Create("Viewport", root->transform());
    view->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{400, 500});
    view->AddComponent<Image>(Color::Black());
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 3000};
    scroll->content = content;
    scroll->AddValueChanged([this](float offset) { heard = offset; });
    auto* b = GameObject::Create("Button", content->transform())->AddComponent<RectTransform>(Vec2{0.5f, 1}, Vec2{200, 100}, Vec2{0, -300});
    b->gameObject()->AddComponent<Image>(Color::White());
    button = b->gameObject()->AddComponent<Button>();
    button->onClick = [this] { ++clicks; };
    engine.RunFrames(2, kFrame);
  }

  Vec2 ButtonCentre() const {
    const Rect r = button->GetComponent<RectTransform>()->rect();
    return {r.center().x, 960 - r.center().y};  // canvas y up to screen y down
  }
  // A finger moving up the screen by `pixels` over `frames`, then lifted there. Returns the offset
  // while the finger was still down.
  float Drag(Vec2 from, float pixels, int frames) {
    input->PressAt(from);
    engine.Frame(kFrame);
    pressedDuringDrag = false;
    for (int i = 1; i <= frames; ++i) {
      input->MoveTo({from.x, from.y - pixels * static_cast<float>(i) / static_cast<float>(frames)});
      engine.Frame(kFrame);
      if (i == frames) pressedDuringDrag = button->pressed();
    }
    const float held = scroll->offset();
    input->Release();
    engine.Frame(kFrame);
    return held;
  }
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFingerAndClicksNothing) {
  const float held = Drag(ButtonCentre(), 100, 10);
  // The drag took over once the finger had moved kDragThreshold; the content followed the rest, so
  // the finger is lifted over the button it went down on.
  EXPECT_NEAR(held, 100 - ScrollRect::kDragThreshold, 0.01f);
  EXPECT_GT(scroll->offset(), held) << "and runs on a little";
  EXPECT_EQ(UIRaycast::Raycast(input->PointerScreen()), button->gameObject());
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, scroll->offset());
  EXPECT_FLOAT_EQ(heard, scroll->offset());
  EXPECT_EQ(clicks, 0) << "a press the list took over as a drag is no click";
  EXPECT_FALSE(pressedDuringDrag) << "nor does the button look pressed while the list moves";
  // A tap that does not move is still a click.
  scroll->SetOffset(0);
  engine.Frame(kFrame);
  input->PressAt(ButtonCentre());
  engine.Frame(kFrame);
  input->Release();
  engine.Frame(kFrame);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
}

TEST_F(ScrollRectTest, AReleasedFlingRunsOnSlowingDownAndStops) {
  Drag({270, 600}, 300, 10);  // 30 pixels a frame: a fast fling
  const float atRelease = scroll->offset();
  ASSERT_GT(scroll->velocity(), 500);
  EXPECT_TRUE(engine.NeedsFrame()) << "a moving list keeps the frames coming";
  float last = atRelease, lastStep = 1e9f;
  int frames = 0;
  while (scroll->velocity() != 0 && frames < 600) {
    engine.Frame(kFrame);
    const float step = scroll->offset() - last;
    EXPECT_GE(step, 0);
    EXPECT_LE(step, lastStep + 1e-3f) << "it slows down";
    lastStep = step;
    last = scroll->offset();
    ++frames;
  }
  EXPECT_LT(frames, 600) << "the fling stops by itself";
  EXPECT_GT(scroll->offset(), atRelease + 100);
  EXPECT_LT(scroll->offset(), scroll->MaxOffset()) << "this fling runs out before the end";
  const float stopped = scroll->offset();
  engine.RunFrames(30, kFrame);
  EXPECT_FLOAT_EQ(scroll->offset(), stopped);
  // A fling towards the end stops at the end.
  scroll->SetOffset(scroll->MaxOffset() - 50);
  Drag({270, 600}, 300, 10);
  engine.RunFrames(240, kFrame);
  EXPECT_FLOAT_EQ(scroll->offset(), scroll->MaxOffset());
  EXPECT_FLOAT_EQ(scroll->velocity(), 0);
}

TEST_F(ScrollRectTest, TheWheelStepsTheContentOnlyWhenTurnedOverTheViewport) {
  struct Case {
    Vec2 at;
    float notches;
    float expected;
  };
  const Case cases[] = {
      {{270, 480}, -2, 2 * ScrollRect::kWheelStep},  // towards the player: on down the list
      {{270, 480}, 1, ScrollRect::kWheelStep},       // away: back up
      {{270, 480}, 5, 0},                            // never above the top
      {{20, 20}, -3, 0},                             // outside the viewport: nothing
      {{270, 480}, -100, 2500},                      // never past the end
  };
  for (const Case& c : cases) {
    input->MoveTo(c.at);
    input->ScrollWheel(c.notches);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(scroll->offset(), c.expected) << c.notches;
  }
}

TEST_F(ScrollRectTest, AMaskCutsDrawingAndPressesToItsRectangle) {
  scroll->SetOffset(2500);  // the button has gone up out of the viewport
  engine.Frame(kFrame);
  const Vec2 at = ButtonCentre();
  ASSERT_LT(at.y, 960 / 2 - 250) << "above the viewport";
  EXPECT_EQ(UIRaycast::Raycast(at), nullptr);
  // Every item drawn under the mask carries its rectangle, in screen pixels.
  const auto& clips = renderer->clipRects();
  ASSERT_FALSE(clips.empty());
  EXPECT_FLOAT_EQ(clips[0].x, 70);
  EXPECT_FLOAT_EQ(clips[0].y, 230);
  EXPECT_FLOAT_EQ(clips[0].width, 400);
  EXPECT_FLOAT_EQ(clips[0].height, 500);
  int clipped = 0;
  for (const DrawItem& item : renderer->sortedItems()) clipped += item.clip >= 0;
  EXPECT_GE(clipped, 2) << "the viewport and the button";
  scroll->SetOffset(0);
  engine.Frame(kFrame);
  EXPECT_EQ(UIRaycast::Raycast(ButtonCentre()), button->gameObject());
}

}  // namespace
