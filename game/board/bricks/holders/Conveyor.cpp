#include "game/board/bricks/holders/Conveyor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/holders/ConveyorGroup.h"

namespace {
constexpr float kSpan = 0.72f;      // the stretch of belt the arrows run along
constexpr float kArrowSize = 0.2f;  // the side of an arrow's triangle
}  // namespace

void Conveyor::InitInfo(const BrickData& info) {
  PlaceholderBrick::InitInfo(info);
  SetLifeTextVisible(false);  // a belt has no life to show
  SetDirection(std::nullopt);
  group_ = zone ? zone->conveyorGroup : ConveyorGroup::Instance();
  if (group_) group_->RegisterConveyor(this);
}

void Conveyor::Dispose() {
  if (group_) group_->Unregister(this);
  group_ = nullptr;
  PlaceholderBrick::Dispose();
}

void Conveyor::Recycle() {
  // The brick riding it goes back to the pool from under the board, not from under the belt.
  if (InSideBrick) LetGo(InSideBrick);
  PlaceholderBrick::Recycle();
}

void Conveyor::BrickEnter() {
  if (!InSideBrick) return;
  InSideBrick->transform()->SetParent(transform(), true);
  InSideBrick->transform()->SetLocalPosition(eng::Vec3{0, 0, 0});
}

void Conveyor::BrickExit() {
  if (InSideBrick) LetGo(InSideBrick);
  InSideBrick = nullptr;
}

void Conveyor::BrickLeft(BrickBase* brick) {
  if (brick) LetGo(brick);
}

void Conveyor::LetGo(BrickBase* brick) {
  eng::Transform* board = zone ? zone->transform() : transform()->parent();
  if (brick->transform()->parent() == transform()) brick->transform()->SetParent(board, true);
}

void Conveyor::BuildLook() {
  // A dark belt between two rails; the rails and the arrows turn with the way the belt runs.
  bodyShape = BrickPainter::Body(*brickRender, Body(), Palette::BeltBody);
  belt_ = eng::GameObject::Create("Belt", transform());
  for (float y : {-0.38f, 0.38f}) BrickPainter::Quad(*brickRender, belt_, {0, y}, {BrickPainter::kBodySize - 0.1f, 0.07f}, Palette::BeltRail);
  for (int i = 0; i < kArrows; ++i) {
    eng::GameObject* arrow = eng::GameObject::Create("Arrow", belt_->transform());
    // A right triangle turned so that its right angle points along the belt.
    arrow->transform()->SetLocalRotation(-45.0f);
    arrowShapes_[i] = BrickPainter::Triangle(*brickRender, arrow, eng::TriangleCorner::TopRight, Palette::BeltArrow);
    arrowShapes_[i]->size = {kArrowSize, kArrowSize};
    arrowShapes_[i]->cornerRadius = 0.02f;
    arrowShapes_[i]->topLighten = 0;
    arrows_[i] = arrow->transform();
  }
  // Drawn over the belt, under the life number.
  brickRender->Insert(0, belt_);
  PlaceArrows();
}

void Conveyor::SetDirection(std::optional<eng::Vec2> direction) {
  direction_ = direction;
  if (!belt_) return;
  const eng::Vec2 d = direction.value_or(eng::Vec2{1, 0});
  belt_->transform()->SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
  for (auto* s : arrowShapes_) brickRender->SetShapeVisible(s, direction.has_value());
  PlaceArrows();
}

void Conveyor::PlaceArrows() {
  // The arrows run one after the other along the span and come in again at its start.
  const float spacing = kSpan / kArrows;
  const float run = direction_ ? static_cast<float>(std::fmod(eng::Time::time() * kArrowSpeed, spacing)) : spacing / 2;
  for (int i = 0; i < kArrows; ++i) {
    if (!arrows_[i]) continue;
    const float x = -kSpan / 2 + run + spacing * static_cast<float>(i);
    arrows_[i]->SetLocalPosition(eng::Vec3{x, 0, 0});
    // Fading in at the start of the span and out at its end, so the wrap does not show.
    const float edge = std::min(x + kSpan / 2, kSpan / 2 - x) / (spacing / 2);
    brickRender->SetTint(arrowShapes_[i], Palette::BeltArrow.WithAlpha(std::clamp(edge, 0.0f, 1.0f)));
  }
}

void Conveyor::Update() {
  if (!direction_) return;
  PlaceArrows();
  eng::Engine::RequestNextFrame();
}
