#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/transform/ColorEffect.h"
#include "game/framework/transform/MoveEffect.h"
#include "game/framework/transform/RotationEffect.h"
#include "game/framework/transform/ScaleEffect.h"
#include "game/framework/transform/WaitEffect.h"

namespace eng {
class Transform;
}

// Plays an authored sequence of moves, rotations, scalings, waits and colour changes on an object,
// forwards or backwards, once, looping or back and forth. Elements run in groups in ID order: an
// element marked PlayAtSameTimeAsBeforeAnim starts with the one before it, and the next group starts
// when the group's first element (backwards: its anchor) ends. Elements that could never end are
// refused before they play.
class ZerrowTransformEffect : public eng::Component {
 public:
  using Effect = TransformEffectElement;
  enum class LoopType { None = 0, Loop = 1, Ping_Pang = 2 };
  enum EffectElement : int { Everything = -1, None = 0, Move = 1, Rotation = 2, Scale = 4, Wait = 8, Color = 16 };

  eng::Transform* m_effectObj = nullptr;
  bool m_playIsOnAwake = false;
  bool m_playIsOnEnable = false;
  LoopType loop = LoopType::None;
  int effectElement = Everything;
  std::vector<std::shared_ptr<ScaleEffect>> m_scaleEffects;
  std::vector<std::shared_ptr<MoveEffect>> m_moveEffects;
  std::vector<std::shared_ptr<RotationEffect>> m_rotationEffects;
  std::vector<std::shared_ptr<WaitEffect>> m_waitEffects;
  std::vector<std::shared_ptr<ColorEffect>> m_colorEffects;
  bool InvertedABEvent = false;
  bool ins_beforePlayingTheEffectEvent = false;
  bool ins_afterPlayingTheEffectEvent = false;
  std::vector<std::function<void()>> beforePlayingEvent;
  std::vector<std::function<void()>> aftorPlayingEvent;
  bool Inverted = true;
  bool InvertedByAutoPlay = false;
  bool Pause = false;
  // Steps on real time rather than game time (a banner that plays on while the game is slowed or held).
  bool ignoreTimeScale = false;
  std::vector<Effect*> m_mainLine;
  int index = 0;
  std::vector<int> nowIndex;

  eng::Transform* EffectObj() const;
  bool PlayIsOnAwake() const { return m_playIsOnAwake; }
  bool PlayIsOnEnable() const { return m_playIsOnEnable; }
  bool IsPlaying() const { return isplaying_; }
  // The time of this frame the elements advance by: game time, or real time with ignoreTimeScale.
  float DeltaTime() const;

  // Adds an element to its kind's list; refuses one that could never end, saying why.
  bool AddEffect(std::shared_ptr<Effect> effect, std::string* error = nullptr);
  // Every element of the lists that could never end, one line each ("ID 3 Scale Effect Item: ...").
  std::vector<std::string> Check() const;

  // Starts a play; ignored while one runs, and refused (one log line) while Check finds a fault.
  void PlayEffect(bool inverted);
  // Ends the play without events.
  void Stop();
  // Ends the play without events, the running group jumped to its end.
  void StopAndToEnd();
  bool HasRepeatID();
  static bool HasEnum(int value, int hasEnum);
  static std::string _________Before(const ZerrowTransformEffect& e, int i);
  static std::string _________After(const ZerrowTransformEffect& e, int i);

  // An element tells its owner it runs (stepped every frame from Update).
  void Track(Effect* e);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  void BuildLine(bool positive);
  void StartForwardGroup();
  void StartBackwardGroup();
  void Finish();
  std::vector<Effect*> AllElements() const;

  struct PendingStart {
    float wait;
    Effect* effect;
  };
  bool isplaying_ = false;
  std::vector<Effect*> running_;
  std::vector<PendingStart> pending_;
  bool restartNextFrame_ = false;
  bool restartInverted_ = false;
  unsigned long long playFrame_ = 0;
  unsigned long long generation_ = 0;  // a Stop makes callbacks of the play before it void
};
