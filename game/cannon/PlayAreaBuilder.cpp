/*
 * Assembles the play area under one root, with positions and sizes taken from GameAreaUtils, whose
 * area must therefore be set before Build runs. It creates the ground, the walls with their frame,
 * the recycling board and then the cannon with its input, balls and aim line. The parts are linked
 * by plain pointers: Character comes before the input, tap control, view, ball renderer and aim
 * line, because each of them is handed it. The returned PlayArea only refers to these objects; the
 * scene tree under root holds them.
 */
#include "game/cannon/PlayAreaBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "game/cannon/AimLine.h"
#include "game/cannon/BallBatchRenderer.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/cannon/CInput.h"
#include "game/cannon/CannonTapControl.h"
#include "game/cannon/CannonLayers.h"
#include "game/cannon/CannonView.h"
#include "game/cannon/Character.h"
#include "game/ui/UnitStatusBar.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundRenderer.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/RecyclingBoard.h"
#include "game/framework/Palette.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

using eng::GameObject;
using eng::Vec2;

namespace {
GameObject* Wall(GameObject* root, const char* name, Vec2 center, Vec2 size) {
  GameObject* go = GameObject::Create(name, root->transform());
  go->SetLayer(LayerMaskTool::WallLayer);
  // Set in world space, so the wall stands at center wherever root is placed.
  go->transform()->SetPosition(eng::Vec3(center));
  go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return go;
}

// The visible frame: a thin strip along the inside of a wall.
void Frame(GameObject* root, Vec2 center, Vec2 size) {
  GameObject* go = GameObject::Create("Frame", root->transform());
  go->transform()->SetPosition(eng::Vec3(center));
  auto* s = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Quad, size, Palette::Wall);
  s->sortingLayer = CannonLayers::Ground;
  s->sortingOrder = 1;
}
}  // namespace

PlayAreaBuilder::PlayArea PlayAreaBuilder::Build(GameObject* root) {
  PlayArea pa;
  const Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
  const float t = kWallThickness;
  const float bottom = lb.y - 2.0f;  // walls reach below the cannon so low shots still bounce
  const float top = lb.y + size.y;

  GameObject* groundGo = GameObject::Create("Ground", root->transform());
  groundGo->SetLayer(LayerMaskTool::GroundLayer);
  // The object sits at the area's centre: a left bottom of (-3, -5) and a size of 6 by 10 give (0,
  // 0).
  groundGo->transform()->SetPosition(eng::Vec3(lb + size / 2));
  GameObject* birth = GameObject::Create("BallBirthPoint", root->transform());
  birth->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));
  pa.area = groundGo->AddComponent<GameAreaAdjust>();
  pa.area->ground = groundGo->transform();
  pa.area->groundSize = size;
  pa.area->ballBirthPoint = birth->transform();
  groundGo->AddComponent<GroundRenderer>()->sortingLayer = CannonLayers::Ground;

  // Spans from the lowered bottom to the outer face of the top wall. With lb.y -5 and a height of
  // 10, bottom is -7 and top 5, so wallH is 12.5 and the centre lies at y -0.75.
  float wallH = top + t - bottom;
  // Centred half a thickness outside the area, which puts the inner face exactly on the edge; a
  // centre on the edge itself would take t / 2 from the playing width.
  pa.leftWall = Wall(root, "LeftWall", {lb.x - t / 2, bottom + wallH / 2}, {t, wallH});
  pa.rightWall = Wall(root, "RightWall", {lb.x + size.x + t / 2, bottom + wallH / 2}, {t, wallH});
  // One thickness wider on both sides, so it overlaps the side walls and leaves no gap in the
  // corners for a ball to slip through.
  pa.topWall = Wall(root, "TopWall", {lb.x + size.x / 2, top + t / 2}, {size.x + 2 * t, t});
  const float f = 0.08f;
  // The strips lie just outside the area and cover none of its cells. The side ones run f higher
  // than the area to meet the top strip in the corners.
  Frame(root, {lb.x - f / 2, lb.y + size.y / 2 + f / 2}, {f, size.y + f});
  Frame(root, {lb.x + size.x + f / 2, lb.y + size.y / 2 + f / 2}, {f, size.y + f});
  Frame(root, {lb.x + size.x / 2, top + f / 2}, {size.x + 2 * f, f});

  // The bottom board sits on the wall layer so both the balls' and the line's casts meet it;
  // its object's height is the recycling line.
  GameObject* boardGo = GameObject::Create("RecyclingBoard", root->transform());
  boardGo->SetLayer(LayerMaskTool::WallLayer);
  boardGo->transform()->SetPosition({lb.x + size.x / 2, lb.y, 0});
  auto* box = boardGo->AddComponent<eng::BoxCollider2D>();
  box->SetSize({size.x, t});
  // Hangs the box below its object, so its upper face lies at lb.y. Without the offset, balls
  // would meet the board t / 2 above the recycling line.
  box->SetOffset({0, -t / 2});
  pa.recyclingBoard = boardGo->AddComponent<RecyclingBoard>();

  GameObject* cannon = GameObject::Create("Character", root->transform());
  cannon->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));
  GameObject* barrel = GameObject::Create("Barrel", cannon->transform());
  // A child of the cannon and not of the barrel, so turning the barrel does not move it.
  GameObject* muzzle = GameObject::Create("Muzzle", cannon->transform());
  muzzle->transform()->SetLocalPosition({0, 0.12f, 0});
  // Placed under root, so moving the cannon later does not drag the balls along.
  GameObject* ballHolder = GameObject::Create("Balls", root->transform());
  ballHolder->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));

  pa.character = cannon->AddComponent<Character>();
  pa.character->pushPoint = barrel->transform();
  pa.character->ballParent = ballHolder->transform();
  pa.input = cannon->AddComponent<CInput>();
  // Character and CInput point at each other, so both components must exist before either link is
  // set.
  pa.input->charactor = pa.character;
  pa.input->cannonPoint = muzzle->transform();
  pa.character->input = pa.input;
  cannon->AddComponent<CannonTapControl>()->character = pa.character;
  pa.accelerator = cannon->AddComponent<BallSpeedAccelerator>();
  // The life bar sits over the barrel, in the gap between the cannon and the board: below the ball
  // count the bottom bar's buttons would cover it.
  pa.character->unitStatusBar = UnitStatusBar::Build(cannon, 0.5f);
  auto* view = cannon->AddComponent<CannonView>();
  view->character = pa.character;
  view->sortingLayer = CannonLayers::Cannon;
  pa.balls = ballHolder->AddComponent<BallBatchRenderer>();
  pa.balls->character = pa.character;
  pa.balls->sortingLayer = CannonLayers::Balls;
  GameObject* aim = GameObject::Create("AimLine", root->transform());
  pa.aimLine = aim->AddComponent<AimLine>();
  pa.aimLine->character = pa.character;
  // Comes last because it is handed the Character, whose input, ball parent and status bar are set
  // by now.
  pa.accelerator->Startup(pa.character);
  return pa;
}
