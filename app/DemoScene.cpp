/*
 * Builds a fixed, hand-placed board out of sprites, text and UI nodes, with nothing behind it that
 * plays the game. BuildDemoScene sets the camera and then adds ground, bricks, cannon, aiming
 * line, balls, burst and HUD, using small helpers that create an object and attach its renderers.
 * World pieces share one grid derived from the board size, and the layer numbers decide what
 * covers what. Two things react to input: DemoAim turns a drag into a barrel angle and a new line,
 * and the HUD's buttons show and hide the pause dialog.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

constexpr float kWidth = 4.5f, kHeight = 6.4f;
constexpr int kColumns = 11;
// Cells are square and sized from the width alone: 4.5 / 11 is about 0.409. The height is
// therefore not a whole number of cells, which the ground loop has to allow for.
constexpr float kCell = kWidth / kColumns;
constexpr float kLeft = -kWidth / 2, kBottom = -kHeight / 2;

// Values for sortingLayer, from back to front. Numbers sits above Bricks so that a life count is
// not hidden by a neighbouring piece; within one layer, sortingOrder decides.
enum Layer { Ground = 0, Bricks = 1, Numbers = 2, Aim = 3, Balls = 4, Cannon = 5 };

// The position is local: relative to the parent when one is given, otherwise a world position.
GameObject* Make(const char* name, Vec2 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

// Cells count from the bottom left corner, and the half steps to the middle. Column 5 of 11 gives
// x = -2.25 + 5.5 * 0.409 = 0, the centre of the board.
Vec2 CellCentre(int x, int y) { return {kLeft + (x + 0.5f) * kCell, kBottom + (y + 0.5f) * kCell}; }

void Brick(int x, int y, Color c, int life) {
  // Nothing checks whether a cell is already taken, so two pieces given the same x and y would
  // overlap. The 0.92 scale leaves a seam of about 0.03 between neighbours.
  GameObject* go = Make("Brick", CellCentre(x, y));
  auto* s = go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{kCell * 0.92f, kCell * 0.92f}, c,
                                             kCell * 0.18f);
  s->topLighten = 0.12f;
  s->sortingLayer = Bricks;
  auto* t = go->AddComponent<TextRenderer>(std::to_string(life), kCell * 0.42f, Palette::Text, true);
  t->outline = true;
  t->sortingLayer = Numbers;
}

void Triangle(int x, int y, Color c, TriangleCorner corner, int life) {
  GameObject* go = Make("Triangle", CellCentre(x, y));
  auto* s = go->AddComponent<SpriteRenderer>(SpriteShape::Triangle, Vec2{kCell * 0.92f, kCell * 0.92f}, c,
                                             kCell * 0.12f);
  s->corner = corner;
  s->topLighten = 0.12f;
  s->sortingLayer = Bricks;
  // Signs pointing from the cell centre to the chosen corner: BottomLeft gives (-1, -1), TopRight
  // gives (1, 1). Scaled by a fifth of a cell, they move the number about 0.08 each way, off the
  // diagonal that runs through the centre.
  Vec2 towards{corner == TriangleCorner::BottomLeft || corner == TriangleCorner::TopLeft ? -1.f : 1.f,
               corner == TriangleCorner::BottomLeft || corner == TriangleCorner::BottomRight ? -1.f : 1.f};
  auto* t = go->AddComponent<TextRenderer>(std::to_string(life), kCell * 0.34f, Palette::Text, true);
  t->offset = towards * (kCell * 0.2f);
  t->outline = true;
  t->sortingLayer = Numbers;
}

// A zombie: body rounded on top only, two eyes, a mouth, its life on the lower half.
void Zombie(int x, int y, Color c, int life) {
  GameObject* go = Make("Zombie", CellCentre(x, y));
  const float s = kCell * 0.92f;
  auto* body = go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{s, s}, c);
  // Radii 2 and 3 belong to the top corners and 0 and 1 to the bottom ones, which stay almost
  // square.
  body->cornerRadii[2] = body->cornerRadii[3] = kCell * 0.38f;
  body->cornerRadii[0] = body->cornerRadii[1] = kCell * 0.08f;
  body->topLighten = 0.12f;
  body->sortingLayer = Bricks;
  // The face parts are further renderers on the same object, told apart by offset and order: body
  // 0, eyes and mouth 1, pupils 2. Both pupils shift by +0.03 of a cell instead of mirroring, so
  // the two eyes look the same way.
  for (float ex : {-0.17f, 0.17f}) {
    auto* eye = go->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{kCell * 0.24f, 0}, Palette::White);
    eye->offset = {kCell * ex, kCell * 0.17f};
    eye->sortingLayer = Bricks;
    eye->sortingOrder = 1;
    auto* pupil = go->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{kCell * 0.11f, 0}, Palette::Pupil);
    pupil->offset = {kCell * (ex + 0.03f), kCell * 0.15f};
    pupil->sortingLayer = Bricks;
    pupil->sortingOrder = 2;
  }
  auto* mouth = go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{kCell * 0.2f, kCell * 0.05f}, Palette::Pupil, kCell * 0.025f);
  mouth->offset = {0, -kCell * 0.02f};
  mouth->sortingLayer = Bricks;
  mouth->sortingOrder = 1;
  auto* t = go->AddComponent<TextRenderer>(std::to_string(life), kCell * 0.3f, Palette::Text, true);
  t->offset = {0, -kCell * 0.25f};
  t->outline = true;
  t->sortingLayer = Numbers;
}

// Drag above the cannon to turn it; the line follows with one reflection off a side wall.
class DemoAim : public Component {
 public:
  // Barrel and line belong to other objects and are only borrowed here. Both must be set before
  // the first Aim call, which uses them unchecked.
  Transform* barrel = nullptr;
  LineRenderer* line = nullptr;
  // World position from which the angle and the line are measured. It is a copy, so moving the
  // cannon means updating this as well.
  Vec2 muzzle;

  // Takes degrees from straight up and needs an angle well short of 90 either way, because it
  // divides by the upward part of the direction. Update keeps to 80, where that part is still
  // about 0.17.
  void Aim(float degrees) {
    barrel->SetLocalRotation(degrees);
    Vec2 dir = Vec2{0, 1}.Rotated(degrees);
    // The line turns 0.06 inside the board edges, at y = 3.14 and x = 2.19 or -2.19.
    const float top = -kBottom - 0.06f, side = -kLeft - 0.06f;
    float toTop = (top - muzzle.y) / dir.y;
    // Distance along the direction to the wall on the side it leans to. A nearly vertical
    // direction would divide by about zero, so it gets a huge distance and the top edge wins the
    // comparison below.
    float toSide = std::fabs(dir.x) > 1e-4f ? ((dir.x > 0 ? side : -side) - muzzle.x) / dir.x : 1e9f;
    Vec2 hit = muzzle + dir * std::min(toTop, toSide);
    // The nearer edge decides which component flips. At 52 degrees from vertical the top is about
    // 10.5 away and a side wall at most 3.3, so x is reversed; straight up, the top is 6.46 away
    // and y is reversed.
    Vec2 bounce = toSide < toTop ? Vec2{-dir.x, dir.y} : Vec2{dir.x, -dir.y};
    // The reflected piece is at most 1.6 long and is cut shorter where it would cross the top or a
    // side wall, so one bend is all that is drawn.
    float rest = 1.6f;
    if (bounce.y > 1e-4f) rest = std::min(rest, (top - hit.y) / bounce.y);
    if (std::fabs(bounce.x) > 1e-4f) rest = std::min(rest, ((bounce.x > 0 ? side : -side) - hit.x) / bounce.x);
    // Starts 0.3 out from the muzzle, just inside the tip of the barrel, which reaches 0.34.
    line->points = {muzzle + dir * 0.3f, hit, hit + bounce * rest};
  }

 protected:
  void Update() override {
    Input* in = Engine::Current()->Get<Input>();
    if (!in) return;
    // Decided once, at the press: a drag that began on a button never turns the cannon, while one
    // that began on the board goes on even if it passes over the UI.
    if (in->PointerDown()) aiming_ = !IsPointerOverUI();
    if (!in->PointerHeld()) aiming_ = false;
    if (!aiming_) return;
    Vec2 d = in->PointerWorld() - muzzle;
    // A pointer level with or below the muzzle counts as slightly above it, which keeps the angle
    // under 90. An offset of (3, -1) becomes (3, 0.2), about 86 degrees from vertical, and is then
    // clamped to 80.
    if (d.y < 0.2f) d.y = 0.2f;
    Aim(std::clamp(Vec2::SignedAngle({0, 1}, d), -80.0f, 80.0f));
  }

 private:
  bool aiming_ = false;
};

// The layout argument only carries values: these five fields are copied into the component that
// lives on the new object. Callers may still adjust the returned transform, as the bars do with
// their anchors and pivots.
RectTransform* UiNode(const char* name, Transform* parent, RectTransform layout) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = layout.anchorMin;
  rt->anchorMax = layout.anchorMax;
  rt->pivot = layout.pivot;
  rt->sizeDelta = layout.sizeDelta;
  rt->anchoredPosition = layout.anchoredPosition;
  return rt;
}

Button* MakeButton(Transform* parent, const char* label, Vec2 anchor, Vec2 size, Vec2 pos, Color c, float fontSize) {
  RectTransform* rt = UiNode(label, parent, RectTransform(anchor, size, pos));
  auto* img = rt->gameObject()->AddComponent<Image>(c, std::min(size.x, size.y) * 0.28f);
  img->topLighten = 0.12f;
  auto* button = rt->gameObject()->AddComponent<Button>();
  RectTransform* text = UiNode("Label", rt->transform(), RectTransform());
  text->Stretch();
  text->gameObject()->AddComponent<Text>(label, fontSize, Palette::Text, true);
  return button;
}

void BuildHud() {
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  Transform* ui = root->transform();

  RectTransform* top = UiNode("TopBar", ui, RectTransform());
  // Anchored to both top corners, so a width delta of 0 means the full canvas width, and the pivot
  // makes the 96 units of height hang down from the edge.
  top->anchorMin = {0, 1};
  top->anchorMax = {1, 1};
  top->pivot = {0.5f, 1};
  top->sizeDelta = {0, 96};
  top->gameObject()->AddComponent<Image>(Palette::Wall.WithAlpha(0.55f));
  RectTransform* level = UiNode("Level", top->transform(), RectTransform({0, 0.5f}, {200, 40}, {24, 14}));
  level->pivot = {0, 0.5f};
  level->gameObject()->AddComponent<Text>("Level 1", 30, Palette::Text, true)->align = TextAlign::Left;
  RectTransform* goal = UiNode("Goal", top->transform(), RectTransform({0, 0.5f}, {200, 30}, {24, -22}));
  goal->pivot = {0, 0.5f};
  goal->gameObject()->AddComponent<Text>("Zombies 3 / 10", 22, Palette::TextDim)->align = TextAlign::Left;
  UiNode("Score", top->transform(), RectTransform({0.5f, 0.5f}, {160, 40}, {40, 16}))
      ->gameObject()->AddComponent<Text>("1280", 32, Palette::Gold, true);
  RectTransform* bar = UiNode("Stars", top->transform(), RectTransform({0.5f, 0.5f}, {170, 12}, {40, -20}));
  bar->gameObject()->AddComponent<Image>(Palette::Background, 6);
  RectTransform* fill = UiNode("Fill", bar->transform(), RectTransform({0, 0.5f}, {110, 12}));
  fill->pivot = {0, 0.5f};
  fill->gameObject()->AddComponent<Image>(Palette::Gold, 6);
  // The stars sit at 40, 70 and 100 percent of the 170 wide bar, that is at 68, 119 and 170.
  for (int i = 0; i < 3; ++i)
    UiNode("Star", bar->transform(), RectTransform({0.4f + 0.3f * i, 0.5f}, {18, 18}))
        ->gameObject()->AddComponent<Image>(i < 2 ? Palette::Gold : Palette::TextDim, 9);

  RectTransform* bottom = UiNode("BottomBar", ui, RectTransform());
  bottom->anchorMin = {0, 0};
  bottom->anchorMax = {1, 0};
  bottom->pivot = {0.5f, 0};
  bottom->sizeDelta = {0, 92};
  const char* props[] = {"+1", "AIM", "BOMB"};
  for (int i = 0; i < 3; ++i)
    MakeButton(bottom->transform(), props[i], {0.5f, 0.5f}, {96, 64}, {(i - 1) * 120.0f, 0}, Palette::ButtonSecondary, 24);

  // The pause dialog: a dimmed backdrop that also keeps presses from reaching the board.
  GameObject* dialogRoot = GameObject::Create("PauseCanvas");
  // The higher order puts the dialog above the HUD canvas, including the pause button that opens
  // it.
  dialogRoot->AddComponent<Canvas>()->sortingOrder = 10;
  RectTransform* backdrop = UiNode("Backdrop", dialogRoot->transform(), RectTransform());
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Image>(Palette::Backdrop);
  RectTransform* panel = UiNode("Panel", backdrop->transform(), RectTransform({0.5f, 0.5f}, {420, 330}));
  auto* panelImg = panel->gameObject()->AddComponent<Image>(Palette::Panel, 28);
  panelImg->borderWidth = 2;
  panelImg->borderColor = Palette::PanelBorder;
  UiNode("Title", panel->transform(), RectTransform({0.5f, 1}, {380, 60}, {0, -56}))
      ->gameObject()->AddComponent<Text>("Paused", 44, Palette::Text, true);
  Button* resume = MakeButton(panel->transform(), "Resume", {0.5f, 0.5f}, {300, 76}, {0, -10}, Palette::ButtonPrimary, 34);
  Button* home = MakeButton(panel->transform(), "Home", {0.5f, 0.5f}, {300, 64}, {0, -104}, Palette::ButtonSecondary, 28);
  home->SetInteractable(false);
  dialogRoot->SetActive(false);
  // Both handlers hold the dialog root as a plain pointer. The pause button lives on the other
  // canvas, so the root must be hidden, not destroyed, for as long as that button can be pressed.
  resume->onClick = [dialogRoot] { dialogRoot->SetActive(false); };

  Button* pause = MakeButton(top->transform(), "II", {1, 0.5f}, {64, 64}, {-48, 0}, Palette::ButtonSecondary, 28);
  pause->onClick = [dialogRoot] { dialogRoot->SetActive(true); };
}

}  // namespace

void BuildDemoScene(Application& app) {
  Renderer& r = app.renderer();
  r.SetClearColor(Palette::Background);
  Camera& cam = r.camera();
  cam.position = {0, -0.25f};
  cam.orthographicSize = 4.65f;
  // The board plus 0.15 on each side, enough to keep the 0.08 thick side walls in view in a narrow
  // window.
  cam.minVisibleWidth = kWidth + 0.3f;

  // Ground: a checker of cells inside a frame.
  const int rows = static_cast<int>(kHeight / kCell) + 1;
  GameObject* ground = Make("Ground", {0, 0});
  for (int y = 0; y < rows; ++y) {
    // Trims the top row to what is left of the board: row 15 starts at 6.14 and gets a height of
    // 0.26. The cell's centre uses h too, so the trimmed quad still rests on the row below.
    float h = std::min(kCell, kHeight - y * kCell);
    for (int x = 0; x < kColumns; ++x) {
      GameObject* cell = Make("Cell", {kLeft + (x + 0.5f) * kCell, kBottom + y * kCell + h * 0.5f}, ground->transform());
      auto* s = cell->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{kCell, h},
                                                   (x + y) % 2 ? Palette::GroundDark : Palette::GroundLight);
      s->sortingLayer = Ground;
    }
  }
  const float wall = 0.08f;
  // Draws one wall over the cells. It is used for the left, right and top; the side walls are
  // longer by two thicknesses so that the corners close, and the bottom stays open towards the
  // cannon.
  auto frame = [&](Vec2 at, Vec2 size) {
    auto* s = Make("Wall", at, ground->transform())->AddComponent<SpriteRenderer>(SpriteShape::Quad, size, Palette::Wall);
    s->sortingLayer = Ground;
    s->sortingOrder = 1;
  };
  frame({kLeft - wall / 2, 0}, {wall, kHeight + 2 * wall});
  frame({-kLeft + wall / 2, 0}, {wall, kHeight + 2 * wall});
  frame({0, -kBottom + wall / 2}, {kWidth + 2 * wall, wall});

  // A few rows of bricks in the five colours.
  const Color* c = Palette::BrickColours;
  Brick(0, 13, c[0], 12);
  Brick(1, 13, c[1], 7);
  Brick(2, 13, c[2], 30);
  Brick(4, 13, c[3], 5);
  Brick(5, 13, c[4], 18);
  Brick(7, 13, Palette::Colourless, 3);
  Brick(8, 13, c[0], 9);
  Brick(10, 13, c[2], 44);
  Brick(1, 12, c[3], 21);
  Brick(3, 12, c[4], 2);
  Brick(4, 12, c[1], 16);
  Brick(6, 12, c[0], 8);
  Brick(9, 12, c[3], 11);
  Brick(2, 11, c[2], 6);
  Brick(7, 11, c[1], 27);
  Brick(5, 10, c[4], 100);
  Zombie(3, 13, c[1], 15);
  Zombie(6, 13, c[4], 9);
  Triangle(0, 12, c[1], TriangleCorner::TopLeft, 4);
  Triangle(10, 12, c[4], TriangleCorner::TopRight, 9);
  Triangle(8, 10, c[0], TriangleCorner::BottomRight, 13);
  Triangle(3, 10, c[2], TriangleCorner::BottomLeft, 6);

  // The cannon under the bottom edge, aiming up and to the left.
  const Vec2 muzzle{0.4f, kBottom - 0.12f};
  const Color ball = Palette::Blue, next = Palette::Yellow;
  GameObject* cannon = Make("Cannon", muzzle);
  auto* base = Make("Base", {0, -0.18f}, cannon->transform())
                   ->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{0.5f, 0.16f}, Palette::CannonBase, 0.07f);
  base->sortingLayer = Cannon;
  // A separate object, so that turning it leaves the base, hub and ball count upright. The tube's
  // offset of 0.12 puts the pivot near its lower end, under the hub.
  GameObject* barrel = Make("Barrel", {0, 0}, cannon->transform());
  barrel->transform()->SetLocalRotation(28);
  auto* tube = barrel->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{0.2f, 0.44f}, Palette::CannonBarrel, 0.09f);
  tube->offset = {0, 0.12f};
  tube->topLighten = 0.3f;
  tube->sortingLayer = Cannon;
  auto* hub = cannon->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.26f, 0.26f}, Palette::CannonBarrel);
  hub->sortingLayer = Cannon;
  hub->sortingOrder = 1;
  auto* load = cannon->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.15f, 0.15f}, ball);
  load->sortingLayer = Cannon;
  load->sortingOrder = 2;
  auto* nextBall = Make("Next", {0.32f, -0.08f}, cannon->transform())
                       ->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.1f, 0.1f}, next);
  nextBall->sortingLayer = Cannon;
  auto* count = Make("Count", {0, -0.42f}, cannon->transform())
                    ->AddComponent<TextRenderer>("X 5", 0.2f, Palette::TextDim, true);
  count->sortingLayer = Cannon;

  // Aiming line: up and left to the wall, then one reflection.
  auto* aim = Make("Aim", {0, 0})->AddComponent<LineRenderer>();
  aim->dotted = true;
  aim->color = ball;
  aim->dotRadius = 0.032f;
  aim->sortingLayer = Aim;
  auto* aimer = cannon->AddComponent<DemoAim>();
  aimer->barrel = barrel->transform();
  aimer->line = aim;
  aimer->muzzle = muzzle;
  // Must follow the three assignments above. It turns the barrel and fills the line, which has no
  // points until then.
  aimer->Aim(-52);

  // Balls in flight, and a burst where one brick broke.
  const Vec2 flying[] = {{-1.2f, -1.4f}, {-0.9f, -0.6f}, {1.5f, 0.4f}, {1.0f, -2.2f}};
  for (Vec2 p : flying) {
    GameObject* b = Make("Ball", p);
    auto* s = b->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.14f, 0.14f}, ball);
    s->sortingLayer = Balls;
    auto* shine = b->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.05f, 0.05f},
                                                  Color::Lerp(ball, Palette::White, 0.6f));
    shine->offset = {-0.02f, 0.025f};
    shine->sortingLayer = Balls;
    shine->sortingOrder = 1;
  }
  GameObject* burst = Make("Burst", CellCentre(7, 9));
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->color = c[3];
  ps->gravity = 0;
  // With no speed, no gravity and a lifetime of 1e6, the particles stay where they are put. These
  // values have to be set before Emit is called.
  ps->speedMin = ps->speedMax = 0;
  ps->lifetimeMin = ps->lifetimeMax = 1e6f;
  ps->sortingLayer = Balls;
  for (int i = 0; i < 10; ++i) {
    // Ten particles 36 degrees apart, starting at 10, with radii cycling through 0.12, 0.17 and
    // 0.22 so that the ring looks uneven. For i = 4 that is 154 degrees at 0.17.
    Vec2 at = CellCentre(7, 9) + Vec2::FromAngleDeg(i * 36.f + 10) * (0.12f + 0.05f * (i % 3));
    ps->Emit(1, at, c[3]);
  }
  auto* plus = Make("Plus", CellCentre(7, 9) + Vec2{0, 0.3f})->AddComponent<TextRenderer>("+20", 0.22f, Palette::Gold, true);
  plus->outline = true;
  plus->sortingLayer = Numbers;

  BuildHud();
}
