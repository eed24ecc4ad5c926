#include "game/board/bricks/mechanisms/MovingBlock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void MovingBlock::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  direction = 1;
  ShowDirection();
}

eng::Vec3 MovingBlock::GetMoveDownPosition() {
  if (!zone) return transform()->position();
  eng::Vec3 cell = zone->GetBrickPos(posX, posY);
  return {transform()->position().x, cell.y, cell.z};
}

bool MovingBlock::CanMove() const {
  if (!zone) return false;
  const float x = transform()->position().x;
  const float centre = zone->GetBrickPos(posX, posY).x;
  if (direction > 0 ? x < centre : x > centre) return true;  // still short of its cell's centre
  const int next = posX + direction;
  return zone->InGrid(next, posY) && !zone->GetBrick(next, posY);
}

void MovingBlock::UpdateCell() {
  const int next = posX + direction;
  if (!zone->InGrid(next, posY) || zone->GetBrick(next, posY)) return;
  const float edge = zone->GetBrickPos(posX, posY).x + direction * zone->CellSize() / 2;
  const float x = transform()->position().x;
  if (direction > 0 ? x <= edge : x >= edge) return;
  if (zone->GetBrick(posX, posY) == this) zone->brickCells[posY][posX] = nullptr;
  posX = next;
  zone->SetBoardBrick(this, posX, posY);
}

void MovingBlock::Update() {
  // Held still while stepping down, frozen, dying, or not standing in its own cell (held in a lock).
  if (!zone || isMoving || state != EState::Idle || zone->GetBrick(posX, posY) != this) return;
  const float dt = eng::Time::deltaTime();
  if (dt <= 0) return;  // paused: it waits (and lets an idle window sleep)
  if (!CanMove()) {
    direction = -direction;
    if (!CanMove()) {
      direction = -direction;  // shut in on both sides: it waits, its arrow still
      return;
    }
    ShowDirection();
  }
  eng::Vec3 p = transform()->position();
  p.x += direction * moveSpeed * zone->CellSize() * dt;
  transform()->SetPosition(p);
  UpdateCell();
  eng::Engine::RequestNextFrame();
}

void MovingBlock::ReturnMemento(const Memento& memento) {
  BrickBase::ReturnMemento(memento);
  // Back in the cell of the snapshot.
  if (zone) transform()->SetPosition(zone->GetBrickPos(posX, posY));
}

void MovingBlock::ShowDirection() {
  if (arrow_) arrow_->SetLocalRotation(direction > 0 ? 0.f : 180.f);
}

void MovingBlock::BuildLook() {
  BrickBase::BuildLook();
  // A small arrow under the number, pointing the way the block slides: a shaft and a head (a
  // square turned 45 degrees, half hidden behind the shaft's end).
  eng::GameObject* arrow = eng::GameObject::Create("Arrow", Body()->transform());
  arrow->transform()->SetLocalPosition(eng::Vec3{0, -0.32f, 0});
  arrow_ = arrow->transform();
  BrickPainter::Quad(*brickRender, arrow, {-0.04f, 0}, {0.3f, 0.06f}, Palette::MoveArrow);
  eng::GameObject* head = eng::GameObject::Create("Head", arrow_);
  head->transform()->SetLocalPosition(eng::Vec3{0.1f, 0, 0});
  head->transform()->SetLocalRotation(45);
  BrickPainter::Quad(*brickRender, head, {0, 0}, {0.13f, 0.13f}, Palette::MoveArrow);
  if (lifeText) lifeText->transform()->SetLocalPosition(eng::Vec3{0, 0.06f, 0});
}
