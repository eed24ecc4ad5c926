#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Graphic;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng
class ZerrowTransformEffect;

enum class AnimCuveType { AnimCurve = 0, SyncAnimCurve = 1, BezierCurve = 2 };
// A curve over progress 0..1.
using EffectCurve = std::function<float(float)>;

// One element of a transform effect: a move, rotation, scaling, wait or colour change of `m_Time`
// seconds from a start to an end value, played forwards or backwards one frame at a time by its
// ZerrowTransformEffect. Time and progress are clamped: an element always ends, at most
// kMaxSeconds long (a speed curve that stops it is refused before it plays).
class TransformEffectElement {
 public:
  enum class ObjType { Graphic = 0, Shadow = 1, MeshMat = 2, TextMesh = 3, SpriteRenderer = 4 };
  enum class VecType { Vec = 0, Tran = 1 };
  enum class Kind { Move, Rotation, Scale, Wait, Color };
  static constexpr float kMaxSeconds = 3600;
  static constexpr float kPredictionStep = 1.0f / 60.0f;  // when the frame gives no time (paused)

  virtual ~TransformEffectElement() = default;
  virtual Kind kind() const = 0;

  bool ShowInspector = false;
  int m_ID = 0;
  std::string m_Name;
  ZerrowTransformEffect* context = nullptr;
  ObjType m_effectObjType = ObjType::Graphic;
  eng::Graphic* m_effectObjByGraphic = nullptr;
  eng::Text* m_effectObjByTextMesh = nullptr;
  eng::SpriteRenderer* m_effectObjBySpriteRenderer = nullptr;
  eng::Transform* m_effectObj = nullptr;
  bool Inverted = false;
  VecType vecType = VecType::Vec;
  eng::Transform* ins_StartTran = nullptr;
  eng::Transform* ins_EndTran = nullptr;
  eng::Vec3 StartVec{0, 0, 0}, EndVec{0, 0, 0};
  eng::Color StartColor = eng::Color::White(), EndColor = eng::Color::White();
  bool isUseSpeed = false;
  float dur = 0;
  float m_Time = 1;
  EffectCurve m_SpeedAnimCurve;
  AnimCuveType animCuveType = AnimCuveType::AnimCurve;
  std::function<eng::Vec3(float)> bezierSpline;  // a point of the path at 0..1
  bool ctrlX = true, ctrlY = true, ctrlZ = true, ctrlW = true;
  EffectCurve AnimCurveForX, AnimCurveForY, AnimCurveForZ, AnimCurveForW;  // empty: linear
  bool PlayAtSameTimeAsBeforeAnim = false;
  bool InvertedABEvent = false;
  bool ins_beforePlayingTheEffectEvent = false;
  bool ins_afterPlayingTheEffectEvent = false;
  std::vector<std::function<void()>> beforePlayingTheEffectEvent;
  std::vector<std::function<void()>> afterPlayingTheEffectEvent;
  std::function<void()> nextEffectEvent;  // continues the sequence when this element ends

  // Starts the element on its owner in the given direction; its first step runs now.
  virtual void PlayEffect(ZerrowTransformEffect& content, bool inverted);
  // Seconds the element would take at frames of deltaTime; -1 when it would never end.
  virtual float GetTime(float deltaTime) const;
  virtual void CallStartEvent();
  virtual void CallEndEvent();
  // Jumps to the state the current direction ends in.
  virtual void ToEnd() = 0;

  // Why this element could never end, or empty when it ends.
  std::string NeverEnds() const;
  // dur / time, mirrored when backwards, within [0, 1].
  float GetPro(float d, float time) const;
  float Time() const;  // m_Time clamped to [0, kMaxSeconds]
  bool running() const { return running_; }
  // One frame of the element's routine (called by the owner).
  void Step(float deltaTime);
  void Halt() { running_ = false; }
  unsigned long long startedFrame = ~0ull;  // the frame its first step ran in

 protected:
  // Applies progress t (0..1, already mirrored) to the target; false when there is nothing to drive.
  virtual void Apply(float t) = 0;
  eng::Transform* Target() const;
  float Speed(float progress) const;
  static float Eval(const EffectCurve& c, float t) { return c ? c(t) : t; }
  // The vector for t from a start, delta and the current value (channels switched off keep it).
  eng::Vec3 CalculationVector(eng::Vec3 start, eng::Vec3 delta, eng::Vec3 current, float t) const;
  eng::Color CalculationVector(eng::Color start, eng::Color end, eng::Color current, float t) const;

  bool running_ = false;
  bool firstStep_ = true;
};
