// The element kinds' small bodies, together: each is a few lines of "apply progress t".
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/transform/ColorEffect.h"
#include "game/framework/transform/MoveEffect.h"
#include "game/framework/transform/RotationEffect.h"
#include "game/framework/transform/ScaleEffect.h"

namespace {
// A UI element is laid out by its rect transform, not by the transform's own position and scale.
eng::RectTransform* Ui(const eng::Transform* t) {
  return t ? t->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}
}  // namespace

void MoveEffect::CallStartEvent() {
  if (Inverted) ToEnd();
  TransformEffectElement::CallStartEvent();
}

// Places the target from StartVec for each t, so nothing adds up from frame to frame. With two
// transforms only their distance counts: StartVec.x 10 and transforms at 100 and 160 give 40
// halfway on a linear curve.
void MoveEffect::Apply(float t) {
  eng::Transform* target = Target();
  if (!target) return;
  if (animCuveType == AnimCuveType::BezierCurve) {
    // The path point is used as it is: axis curves and ctrl flags play no part, and without a
    // spline the target stays put while time runs.
    if (bezierSpline) target->SetPosition(bezierSpline(t));
    return;
  }
  eng::Vec3 delta = EndVec - StartVec;
  eng::RectTransform* ui = Ui(target);
  if (vecType == VecType::Tran && ins_StartTran && ins_EndTran) {
    eng::RectTransform *from = Ui(ins_StartTran), *to = Ui(ins_EndTran);
    // Anchored positions are compared only when all three are UI elements; otherwise the distance
    // is taken in world positions.
    if (ui && from && to) {
      const eng::Vec2 d = to->anchoredPosition - from->anchoredPosition;
      delta = {d.x, d.y, 0};
    } else {
      delta = ins_EndTran->position() - ins_StartTran->position();
    }
  }
  if (ui) {
    // A UI element moves by its anchored position (x and y).
    const eng::Vec3 now{ui->anchoredPosition.x, ui->anchoredPosition.y, 0};
    const eng::Vec3 v = CalculationVector(StartVec, delta, now, t);
    ui->anchoredPosition = {v.x, v.y};
    return;
  }
  target->SetLocalPosition(CalculationVector(StartVec, delta, target->localPosition(), t));
}

void RotationEffect::Apply(float t) {
  eng::Transform* target = Target();
  if (!target) return;
  eng::Vec3 delta = EndVec - StartVec;
  if (vecType == VecType::Tran && ins_StartTran && ins_EndTran)
    delta = {0, 0, ins_EndTran->localRotation() - ins_StartTran->localRotation()};
  // fmod keeps the sign, so 450 becomes 90 and -450 becomes -90, while a full turn of 360 becomes
  // 0.
  if (optimalRotation) delta = {std::fmod(delta.x, 360.f), std::fmod(delta.y, 360.f), std::fmod(delta.z, 360.f)};
  // Only z is used from the result, so the current x and y are passed as 0.
  const eng::Vec3 v = CalculationVector(StartVec, delta, {0, 0, target->localRotation()}, t);
  target->SetLocalRotation(v.z);
}

void ScaleEffect::Apply(float t) {
  eng::Transform* target = Target();
  if (!target) return;
  eng::Vec3 delta = EndVec - StartVec;
  eng::RectTransform* ui = Ui(target);
  if (vecType == VecType::Tran && ins_StartTran && ins_EndTran) {
    eng::RectTransform *from = Ui(ins_StartTran), *to = Ui(ins_EndTran);
    if (ui && from && to) {
      // Transforms scaled 1 and 1.5 give 0.5, so a StartVec.x of 2 ends at 2.5.
      const float d = to->scale - from->scale;
      delta = {d, d, d};
    } else {
      delta = ins_EndTran->localScale() - ins_StartTran->localScale();
    }
  }
  if (ui) {
    // A UI element has one uniform scale: the x channel drives it.
    const eng::Vec3 now{ui->scale, ui->scale, ui->scale};
    // Unless SyncAnimCurve is set, ctrlX switched off returns the current scale and the element
    // keeps its size.
    ui->scale = CalculationVector(StartVec, delta, now, t).x;
    return;
  }
  target->SetLocalScale(CalculationVector(StartVec, delta, target->localScale(), t));
}

// Looks the carrier up on first need and keeps it; one assigned beforehand is used as it is. A
// failed search is repeated at the next call. The const_cast lets GetNowColor stay const while the
// pointer is stored.
bool ColorEffect::FindCarrier() const {
  auto* self = const_cast<ColorEffect*>(this);
  eng::Transform* target = Target();
  eng::GameObject* go = target ? target->gameObject() : nullptr;
  switch (m_effectObjType) {
    case ObjType::Graphic:
      if (!self->m_effectObjByGraphic && go) self->m_effectObjByGraphic = go->GetComponent<eng::Graphic>();
      return self->m_effectObjByGraphic != nullptr;
    case ObjType::TextMesh:
      if (!self->m_effectObjByTextMesh && go) self->m_effectObjByTextMesh = go->GetComponent<eng::Text>();
      return self->m_effectObjByTextMesh != nullptr;
    case ObjType::SpriteRenderer:
      if (!self->m_effectObjBySpriteRenderer && go)
        self->m_effectObjBySpriteRenderer = go->GetComponent<eng::SpriteRenderer>();
      return self->m_effectObjBySpriteRenderer != nullptr;
    default:
      return false;  // shadows and mesh materials are not drawn by this game
  }
}

eng::Color ColorEffect::GetNowColor() const {
  if (!FindCarrier()) return eng::Color::White();
  switch (m_effectObjType) {
    case ObjType::Graphic: return m_effectObjByGraphic->color;
    case ObjType::TextMesh: return m_effectObjByTextMesh->color;
    // FindCarrier has already refused shadows and mesh materials, so only a sprite reaches this
    // branch.
    default: return m_effectObjBySpriteRenderer->color;
  }
}

void ColorEffect::Apply(float t) {
  if (!FindCarrier()) return;
  // Takes the end colour, not a difference: red from 0.2 to 1 is 0.6 halfway on a linear curve.
  // The current colour fills the channels that are switched off.
  const eng::Color c = CalculationVector(StartColor, EndColor, GetNowColor(), t);
  switch (m_effectObjType) {
    case ObjType::Graphic: m_effectObjByGraphic->color = c; break;
    case ObjType::TextMesh: m_effectObjByTextMesh->color = c; break;
    default: m_effectObjBySpriteRenderer->color = c; break;
  }
}
