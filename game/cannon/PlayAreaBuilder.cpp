#include "game/cannon/PlayAreaBuilder.h"

#include "game/cannon/BallSpeedAccelerator.h"
#include "game/cannon/CInput.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/RecyclingBoard.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

using eng::GameObject;
using eng::Vec2;

namespace {
GameObject* Wall(GameObject* root, const char* name, Vec2 center, Vec2 size) {
  GameObject* go = GameObject::Create(name, root->transform());
  go->SetLayer(LayerMaskTool::WallLayer);
  go->transform()->SetPosition(eng::Vec3(center));
  go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return go;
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
  groundGo->transform()->SetPosition(eng::Vec3(lb + size / 2));
  GameObject* birth = GameObject::Create("BallBirthPoint", root->transform());
  birth->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));
  pa.area = groundGo->AddComponent<GameAreaAdjust>();
  pa.area->ground = groundGo->transform();
  pa.area->groundSize = size;
  pa.area->ballBirthPoint = birth->transform();

  float wallH = top + t - bottom;
  pa.leftWall = Wall(root, "LeftWall", {lb.x - t / 2, bottom + wallH / 2}, {t, wallH});
  pa.rightWall = Wall(root, "RightWall", {lb.x + size.x + t / 2, bottom + wallH / 2}, {t, wallH});
  pa.topWall = Wall(root, "TopWall", {lb.x + size.x / 2, top + t / 2}, {size.x + 2 * t, t});

  // The bottom board sits on the wall layer so both the balls' and the line's casts meet it;
  // its object's height is the recycling line.
  GameObject* boardGo = GameObject::Create("RecyclingBoard", root->transform());
  boardGo->SetLayer(LayerMaskTool::WallLayer);
  boardGo->transform()->SetPosition({lb.x + size.x / 2, lb.y, 0});
  auto* box = boardGo->AddComponent<eng::BoxCollider2D>();
  box->SetSize({size.x, t});
  box->SetOffset({0, -t / 2});
  pa.recyclingBoard = boardGo->AddComponent<RecyclingBoard>();

  GameObject* cannon = GameObject::Create("Character", root->transform());
  cannon->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));
  GameObject* barrel = GameObject::Create("Barrel", cannon->transform());
  GameObject* muzzle = GameObject::Create("Muzzle", cannon->transform());
  muzzle->transform()->SetLocalPosition({0, 0.12f, 0});
  GameObject* ballHolder = GameObject::Create("Balls", root->transform());
  ballHolder->transform()->SetPosition(eng::Vec3(GameAreaUtils::BallBirthPoint()));

  pa.character = cannon->AddComponent<Character>();
  pa.character->pushPoint = barrel->transform();
  pa.character->ballParent = ballHolder->transform();
  pa.input = cannon->AddComponent<CInput>();
  pa.input->charactor = pa.character;
  pa.input->cannonPoint = muzzle->transform();
  pa.character->input = pa.input;
  pa.accelerator = cannon->AddComponent<BallSpeedAccelerator>();
  pa.accelerator->Startup(pa.character);
  return pa;
}
