/*
 * Builds small interfaces on a 540 × 960 screen, scripts the pointer and checks layout, clicks,
 * raycasts and draw items. SetUp installs the input, a NullRenderer whose items can be read back,
 * and one canvas; tests hang nodes and buttons under it. Rectangles and raycasts are asked for
 * directly, while buttons and drawing get a frame to react to what was scripted. Canvas y runs up
 * and pointer y runs down, so a height measured from the bottom is subtracted from 960 before it
 * is used as a pointer position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"

using namespace eng;

namespace {

class UiTest : public ::testing::Test {
 protected:
  Engine engine;
  Input* input = nullptr;
  NullRenderer* renderer = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    // At this size a canvas unit is one pixel, so the same numbers serve for layout and for the
    // pointer until a test changes the viewport.
    Engine::Service<Camera>().SetViewport(540, 960);
    input = &Input::Install(engine);
    // The cast holds because the renderer handed in on this line is a NullRenderer.
    renderer = static_cast<NullRenderer*>(Renderer::Install(engine, std::make_shared<NullRenderer>()));
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  RectTransform* Node(Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos = {0, 0}) {
    auto* rt = GameObject::Create("node", parent)->AddComponent<RectTransform>(anchor, size, pos);
    return rt;
  }
  // A 200 × 100 button centred on the screen, counting its clicks.
  Button* MakeButton(int& clicks, Transform* parent = nullptr) {
    RectTransform* rt = Node(parent ? parent : canvasObject->transform(), {0.5f, 0.5f}, {200, 100});
    rt->gameObject()->AddComponent<Image>(Color::White(), 20);
    // A child covering the whole button but without any graphic: it draws nothing, and a raycast
    // at the centre still returns the button.
    GameObject::Create("label", rt->transform())->AddComponent<RectTransform>()->Stretch();
    auto* b = rt->gameObject()->AddComponent<Button>();
    // Keeps a reference to the caller's counter, so the counter has to exist for as long as the
    // button can be clicked.
    b->onClick = [&clicks] { ++clicks; };
    return b;
  }
  void Frame() { engine.Frame(1 / 60.f); }
};

// The button reaches 100 to each side of x = 270, so 95 is inside its edge and 105 beyond it.
const Vec2 kCentre{270, 480}, kOutside{20, 20}, kJustInside{270 + 95, 480}, kJustOutside{270 + 105, 480};

TEST_F(UiTest, LayoutFollowsAnchorsPivotAndWindowHeight) {
  // Anchored to both top corners with a width of 0, the bar takes its parent's full 540. The pivot
  // at its top edge makes it hang down from 960 to 864.
  RectTransform* bar = Node(canvasObject->transform(), {0, 1}, {0, 96});
  bar->anchorMax = {1, 1};
  bar->pivot = {0.5f, 1};
  Rect r = bar->rect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.width, 540);
  EXPECT_FLOAT_EQ(r.yMax(), 960);
  EXPECT_FLOAT_EQ(r.height, 96);
  // The anchor is the middle of the bar's right edge, (540, 912), and the offset moves the centre
  // 48 to the left.
  RectTransform* corner = Node(bar->transform(), {1, 0.5f}, {64, 64}, {-48, 0});
  Rect c = corner->rect();
  EXPECT_FLOAT_EQ(c.center().x, 540 - 48);
  EXPECT_FLOAT_EQ(c.center().y, 960 - 48);
  RectTransform* inset = GameObject::Create("inset", bar->transform())->AddComponent<RectTransform>();
  // The insets are left, bottom, right and top, as the four checks show: 10, 864 + 5, 540 - 20 and
  // 960 - 15.
  inset->Stretch(10, 5, 20, 15);
  Rect i = inset->rect();
  EXPECT_FLOAT_EQ(i.x, 10);
  EXPECT_FLOAT_EQ(i.xMax(), 520);
  EXPECT_FLOAT_EQ(i.y, 864 + 5);
  EXPECT_FLOAT_EQ(i.yMax(), 960 - 15);

  // Twice the pixels: same canvas units, twice the scale, so text keeps its share of the screen.
  Engine::Service<Camera>().SetViewport(1080, 1920);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  EXPECT_FLOAT_EQ(bar->rect().width, 540);
  // A wider window keeps the height in canvas units and widens the canvas.
  Engine::Service<Camera>().SetViewport(720, 960);
  EXPECT_FLOAT_EQ(canvas->size().x, 720);
  EXPECT_FLOAT_EQ(corner->rect().center().x, 720 - 48);
  // A narrower one scales by its width, so a layout made 540 wide still fits across.
  Engine::Service<Camera>().SetViewport(360, 960);
  // The scale is 360 / 540, two thirds, so the 960 pixels of height become 1440 canvas units.
  EXPECT_FLOAT_EQ(canvas->size().x, 540);
  EXPECT_FLOAT_EQ(canvas->size().y, 1440);
  EXPECT_FLOAT_EQ(bar->rect().yMax(), 1440);
}

TEST_F(UiTest, SafeAreaAndScaleReachChildren) {
  canvas->SetSafeArea({0, 40, 540, 880});  // 40 px notch at the top, 40 px bar at the bottom
  auto* safe = GameObject::Create("safe", canvasObject->transform())->AddComponent<RectTransform>();
  safe->fitSafeArea = true;
  EXPECT_FLOAT_EQ(safe->rect().y, 40);
  EXPECT_FLOAT_EQ(safe->rect().yMax(), 920);
  RectTransform* panel = Node(safe->transform(), {0.5f, 0.5f}, {200, 100});
  RectTransform* child = Node(panel->transform(), {1, 1}, {20, 20}, {-10, -10});
  // Scale shrinks children and their offsets along with the panel. Its right edge is now 50 from
  // the centre, and the child's offset of -10 counts as -5, which puts the child's centre at 315.
  panel->scale = 0.5f;
  EXPECT_FLOAT_EQ(panel->rect().width, 100);
  EXPECT_FLOAT_EQ(child->rect().width, 10);
  EXPECT_FLOAT_EQ(child->Resolve().scale, 0.5f);
  EXPECT_FLOAT_EQ(child->rect().center().x, 270 + 50 - 5);
}

TEST_F(UiTest, ButtonClicksOnPressAndReleaseInside) {
  int clicks = 0;
  Button* b = MakeButton(clicks);
  Frame();
  input->PressAt(kCentre);
  Frame();
  EXPECT_TRUE(b->pressed());
  EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->scale, 0.92f) << "squashes while pressed";
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  // A small movement that stays within the button must not cancel the press.
  input->MoveTo(kCentre + Vec2{10, 5});
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->pressed());
  EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->scale, 1.0f);
  Frame();
  EXPECT_EQ(clicks, 1) << "one release, one click";
  // Press and release between two frames (a scripted tap) still clicks.
  input->PressAt(kCentre);
  input->Release();
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, ButtonIgnoresPressesThatStartOrEndOutside) {
  struct Case {
    Vec2 press, release;
    int clicks;
  };
  // The second case also guards the edge: a pressed button shrinks to 0.92, which puts its drawn
  // edge 92 from the centre. A release at 95 is outside that, yet inside the full-size button, and
  // must still click.
  const Case cases[] = {
      {kCentre, kCentre, 1},
      {kJustInside, kJustInside, 1},
      {kOutside, kCentre, 0},      // dragged onto the button
      {kCentre, kOutside, 0},      // dragged off before release
      {kJustOutside, kJustOutside, 0},
  };
  for (const Case& c : cases) {
    int clicks = 0;
    Button* b = MakeButton(clicks);
    Frame();
    input->PressAt(c.press);
    Frame();
    input->ReleaseAt(c.release);
    Frame();
    EXPECT_EQ(clicks, c.clicks) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
    // Removes the button before the next case puts one in the same place, and before the counter
    // its callback refers to goes out of scope.
    Destroy(b->gameObject());
    Frame();
  }
}

TEST_F(UiTest, NonInteractableButtonNeitherPressesNorClicksButStillBlocks) {
  int clicks = 0;
  Button* b = MakeButton(clicks);
  b->SetInteractable(false);
  EXPECT_TRUE(b->GetComponent<Image>()->dimmed);
  Frame();
  input->PressAt(kCentre);
  Frame();
  EXPECT_FALSE(b->pressed());
  input->Release();
  Frame();
  EXPECT_EQ(clicks, 0);
  // A disabled button still counts as UI under the pointer, so the press does not fall through to
  // whatever lies behind it.
  input->MoveTo(kCentre);
  EXPECT_TRUE(IsPointerOverUI());
  b->SetInteractable(true);
  EXPECT_FALSE(b->GetComponent<Image>()->dimmed);
}

TEST_F(UiTest, PointerOverUiFollowsTheTopmostVisibleTarget) {
  int lowClicks = 0, topClicks = 0;
  Button* low = MakeButton(lowClicks);
  input->MoveTo(kOutside);
  EXPECT_FALSE(IsPointerOverUI());
  input->MoveTo(kCentre);
  EXPECT_TRUE(IsPointerOverUI());
  EXPECT_EQ(UIRaycast::Raycast(kCentre), low->gameObject());

  // Text is not a target by default: a label over empty screen does not swallow presses.
  GameObject* label = GameObject::Create("label", canvasObject->transform());
  label->AddComponent<RectTransform>(Vec2{0.5f, 0.1f}, Vec2{300, 60});
  label->AddComponent<Text>("hello", 30, Color::White());
  // The label's anchor is a tenth of the height up from the bottom, 96 units, hence the
  // subtraction for a pointer position.
  EXPECT_EQ(UIRaycast::Raycast({270, 960 - 96}), nullptr);

  // A dialog canvas above takes the press; its button clicks and the one below does not.
  GameObject* dialog = GameObject::Create("Dialog");
  // Both buttons cover the same spot, so the canvas order alone decides which one is hit.
  dialog->AddComponent<Canvas>()->sortingOrder = 5;
  Button* top = MakeButton(topClicks, dialog->transform());
  Frame();
  EXPECT_EQ(UIRaycast::Raycast(kCentre), top->gameObject());
  input->PressAt(kCentre);
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(lowClicks, 0);

  // Hidden again: the lower button is reachable.
  dialog->SetActive(false);
  EXPECT_EQ(UIRaycast::Raycast(kCentre), low->gameObject());
  input->PressAt(kCentre);
  Frame();
  input->Release();
  Frame();
  EXPECT_EQ(lowClicks, 1);
  EXPECT_EQ(topClicks, 1);
  low->gameObject()->SetActive(false);
  // What remains active is the text label, which is no target.
  EXPECT_FALSE(IsPointerOverUI());
}

TEST_F(UiTest, CanvasDrawsAboveTheWorldInHierarchyOrder) {
  int clicks = 0;
  MakeButton(clicks);
  GameObject* label = GameObject::Create("label", canvasObject->transform());
  label->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{300, 60});
  label->AddComponent<Text>("hi", 30, Color::White());
  Frame();
  const auto& items = renderer->sortedItems();
  ASSERT_EQ(items.size(), 2u);  // the button's image, then the label
  EXPECT_EQ(items[0].layer, Canvas::kSortingLayer);
  EXPECT_LT(items[0].sequence, items[1].sequence);
  // Four vertices for two letters: the text is drawn as one quad, not one per letter.
  EXPECT_EQ(items[1].vertexCount, 4) << "the text quad comes after the image";
}

TEST_F(UiTest, InputFlagsLastOneFrame) {
  // Goes from world to screen and back through the camera, so the result is compared with a
  // tolerance.
  input->PressAtWorld({1, 2});
  Vec2 w = input->PointerWorld();
  EXPECT_NEAR(w.x, 1, 1e-4f);
  EXPECT_NEAR(w.y, 2, 1e-4f);
  input->PressKey(Input::kKeyAcBack);
  EXPECT_TRUE(input->PointerDown());
  EXPECT_TRUE(input->BackPressed());
  // The end of a frame clears the one-frame flags for down and back, while held lasts until the
  // release.
  Frame();
  EXPECT_FALSE(input->PointerDown());
  EXPECT_TRUE(input->PointerHeld());
  EXPECT_FALSE(input->BackPressed());
  input->PressAt({5, 5});  // still held: no second down
  EXPECT_FALSE(input->PointerDown());
  input->Release();
  // The flag is up as soon as Release is called, before any frame has run.
  EXPECT_TRUE(input->PointerUp());
  // A second release with nothing held must not carry the up flag past the next frame.
  input->Release();
  Frame();
  EXPECT_FALSE(input->PointerUp());
  EXPECT_FALSE(input->PointerHeld());
}

}  // namespace
