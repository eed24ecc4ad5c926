/*
 * Makes one arrow for each board column and bobs them together in the row above the grid.
 * CreateRollArrows must run first: it fills arrowItems, the reused pool, and bases_, the resting
 * positions of the arrows in use. Update then places each arrow at its base plus a shared vertical
 * offset, and does nothing while bases_ is empty.
 */
#include "game/board/RollArrowGenerator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/PlaceholderBrick.h"
#include "game/framework/Palette.h"

namespace {
constexpr float kBob = 0.06f;  // cells, up and down
constexpr float kBobSpeed = 3.0f;
}  // namespace

eng::GameObject* RollArrowGenerator::MakeArrow() {
  eng::GameObject* arrow = eng::GameObject::Create("RollArrow", container);
  eng::GameObject* head = eng::GameObject::Create("Head", arrow->transform());
  // A right triangle with its right angle pointing down, over a short shaft.
  head->transform()->SetLocalRotation(-135.0f);
  head->transform()->SetLocalPosition(eng::Vec3{0, -0.02f, 0});
  auto* tip = head->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Triangle, eng::Vec2{0.3f, 0.3f}, Palette::RollArrow, 0.03f);
  // The top-right corner lies at 45 degrees from the centre, so the head's turn of -135 brings it
  // to -90, straight down.
  tip->corner = eng::TriangleCorner::TopRight;
  auto* shaft = arrow->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Quad, eng::Vec2{0.09f, 0.22f}, Palette::RollArrow);
  shaft->offset = {0, 0.14f};
  for (eng::SpriteRenderer* s : {tip, shaft}) {
    s->sortingLayer = BrickRender::kBrickSortingLayer;
    s->sortingOrder = PlaceholderBrick::kGroundOrder;
  }
  return arrow;
}

void RollArrowGenerator::CreateRollArrows(const BrickZone& zone) {
  // New arrows are parented here, so a container chosen later does not move those already made.
  if (!container) container = transform();
  const int columns = zone.horCellNum;
  for (size_t i = static_cast<size_t>(columns); i < arrowItems.size(); ++i) arrowItems[i]->SetActive(false);
  for (int x = 0; x < columns; ++x) {
    if (static_cast<size_t>(x) >= arrowItems.size()) arrowItems.push_back(MakeArrow());
    eng::GameObject* arrow = arrowItems[static_cast<size_t>(x)];
    arrow->SetActive(true);
    arrow->transform()->SetLocalScale(zone.CellSize());
    // Rows count from 0, so row verCellNum is one past the top row.
    arrow->transform()->SetPosition(zone.GetBrickPos(x, zone.verCellNum));
  }
  bases_.clear();
  for (int x = 0; x < columns; ++x) bases_.push_back(zone.GetBrickPos(x, zone.verCellNum));
  cell_ = zone.CellSize();
}

void RollArrowGenerator::Update() {
  // A gentle bob, all arrows together.
  if (bases_.empty()) return;
  // The offset is added to the resting position, not the current one, so it cannot drift. A cell
  // size of 2 gives a swing of 0.12 each way.
  const float dy = cell_ * kBob * static_cast<float>(std::sin(eng::Time::time() * kBobSpeed));
  for (size_t i = 0; i < bases_.size() && i < arrowItems.size(); ++i)
    arrowItems[i]->transform()->SetPosition(bases_[i] + eng::Vec3{0, dy, 0});
  eng::Engine::RequestNextFrame();
}
