#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

constexpr float kWidth = 4.5f, kHeight = 6.4f;
constexpr int kColumns = 11;
constexpr float kCell = kWidth / kColumns;
constexpr float kLeft = -kWidth / 2, kBottom = -kHeight / 2;

enum Layer { Ground = 0, Bricks = 1, Numbers = 2, Aim = 3, Balls = 4, Cannon = 5 };

GameObject* Make(const char* name, Vec2 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

Vec2 CellCentre(int x, int y) { return {kLeft + (x + 0.5f) * kCell, kBottom + (y + 0.5f) * kCell}; }

void Brick(int x, int y, Color c, int life) {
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
  Vec2 towards{corner == TriangleCorner::BottomLeft || corner == TriangleCorner::TopLeft ? -1.f : 1.f,
               corner == TriangleCorner::BottomLeft || corner == TriangleCorner::BottomRight ? -1.f : 1.f};
  auto* t = go->AddComponent<TextRenderer>(std::to_string(life), kCell * 0.34f, Palette::Text, true);
  t->offset = towards * (kCell * 0.2f);
  t->outline = true;
  t->sortingLayer = Numbers;
}

}  // namespace

void BuildDemoScene(Application& app) {
  Renderer& r = app.renderer();
  r.SetClearColor(Palette::Background);
  Camera& cam = r.camera();
  cam.position = {0, -0.25f};
  cam.orthographicSize = 4.65f;
  cam.minVisibleWidth = kWidth + 0.3f;

  // Ground: a checker of cells inside a frame.
  const int rows = static_cast<int>(kHeight / kCell) + 1;
  GameObject* ground = Make("Ground", {0, 0});
  for (int y = 0; y < rows; ++y) {
    float h = std::min(kCell, kHeight - y * kCell);
    for (int x = 0; x < kColumns; ++x) {
      GameObject* cell = Make("Cell", {kLeft + (x + 0.5f) * kCell, kBottom + y * kCell + h * 0.5f}, ground->transform());
      auto* s = cell->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{kCell, h},
                                                   (x + y) % 2 ? Palette::GroundDark : Palette::GroundLight);
      s->sortingLayer = Ground;
    }
  }
  const float wall = 0.08f;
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
  Vec2 dir = Vec2{0, 1}.Rotated(28);
  float toWall = (kLeft + 0.06f - muzzle.x) / dir.x;
  Vec2 hit = muzzle + dir * toWall;
  Vec2 end = hit + Vec2{-dir.x, dir.y} * 1.6f;
  auto* aim = Make("Aim", {0, 0})->AddComponent<LineRenderer>();
  aim->points = {muzzle + dir * 0.3f, hit, end};
  aim->dotted = true;
  aim->color = ball;
  aim->dotRadius = 0.032f;
  aim->sortingLayer = Aim;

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
  GameObject* burst = Make("Burst", CellCentre(6, 11));
  auto* ps = burst->AddComponent<ParticleSystem>();
  ps->color = c[3];
  ps->gravity = 0;
  ps->speedMin = ps->speedMax = 0;
  ps->lifetimeMin = ps->lifetimeMax = 1e6f;
  ps->sortingLayer = Balls;
  for (int i = 0; i < 10; ++i) {
    Vec2 at = CellCentre(6, 11) + Vec2::FromAngleDeg(i * 36.f + 10) * (0.12f + 0.05f * (i % 3));
    ps->Emit(1, at, c[3]);
  }
  auto* plus = Make("Plus", CellCentre(6, 11) + Vec2{0, 0.3f})->AddComponent<TextRenderer>("+20", 0.22f, Palette::Gold, true);
  plus->outline = true;
  plus->sortingLayer = Numbers;
}
