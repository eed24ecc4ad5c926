/*
 * Plays a sequence of effect elements. PlayEffect checks them, sorts them into m_mainLine and
 * starts the first group; a started element enters running_ through Track, and Update steps it
 * once a frame. When the group's leading element ends, its nextEffectEvent starts the next group
 * or calls Finish, which fires the end event and may loop. generation_ changes with every play and
 * Stop, so callbacks left on elements by an earlier play do nothing. Backward groups also use
 * pending_, whose elements wait for Update to start them.
 */
#include "game/framework/transform/ZerrowTransformEffect.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Time.h"

namespace {
void Fire(const std::vector<std::function<void()>>& listeners) {
  auto copy = listeners;
  for (auto& fn : copy)
    if (fn) fn();
}
}  // namespace

float ZerrowTransformEffect::DeltaTime() const {
  return ignoreTimeScale ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
}

eng::Transform* ZerrowTransformEffect::EffectObj() const { return m_effectObj ? m_effectObj : transform(); }

// The value is a bit mask: 5 holds Move (1) and Scale (4), so Rotation (2) fails the test. None is
// never contained, not even in Everything.
bool ZerrowTransformEffect::HasEnum(int value, int hasEnum) {
  if (value == Everything) return hasEnum != None;
  return hasEnum != None && (value & hasEnum) == hasEnum;
}

std::vector<TransformEffectElement*> ZerrowTransformEffect::AllElements() const {
  std::vector<Effect*> out;
  for (auto& e : m_scaleEffects) out.push_back(e.get());
  for (auto& e : m_moveEffects) out.push_back(e.get());
  for (auto& e : m_rotationEffects) out.push_back(e.get());
  for (auto& e : m_waitEffects) out.push_back(e.get());
  for (auto& e : m_colorEffects) out.push_back(e.get());
  out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
  return out;
}

bool ZerrowTransformEffect::AddEffect(std::shared_ptr<Effect> effect, std::string* error) {
  if (!effect) return false;
  if (std::string why = effect->NeverEnds(); !why.empty()) {
    if (error) *error = effect->m_Name + " " + std::to_string(effect->m_ID) + ": " + why;
    return false;
  }
  switch (effect->kind()) {
    // The casts are unchecked, so kind() must match the element's real class.
    case Effect::Kind::Scale: m_scaleEffects.push_back(std::static_pointer_cast<ScaleEffect>(effect)); break;
    case Effect::Kind::Move: m_moveEffects.push_back(std::static_pointer_cast<MoveEffect>(effect)); break;
    case Effect::Kind::Rotation: m_rotationEffects.push_back(std::static_pointer_cast<RotationEffect>(effect)); break;
    case Effect::Kind::Wait: m_waitEffects.push_back(std::static_pointer_cast<WaitEffect>(effect)); break;
    case Effect::Kind::Color: m_colorEffects.push_back(std::static_pointer_cast<ColorEffect>(effect)); break;
  }
  return true;
}

std::vector<std::string> ZerrowTransformEffect::Check() const {
  std::vector<std::string> faults;
  for (Effect* e : AllElements())
    if (std::string why = e->NeverEnds(); !why.empty())
      faults.push_back(e->m_Name + " " + std::to_string(e->m_ID) + ": " + why);
  return faults;
}

// Elements with equal IDs keep the order of the add calls in both directions: scale, move,
// rotation, wait, colour.
void ZerrowTransformEffect::BuildLine(bool positive) {
  m_mainLine.clear();
  auto add = [&](int flag, const auto& list) {
    if (!HasEnum(effectElement, flag)) return;
    for (auto& e : list)
      if (e) m_mainLine.push_back(e.get());
  };
  add(Scale, m_scaleEffects);
  add(Move, m_moveEffects);
  add(Rotation, m_rotationEffects);
  add(Wait, m_waitEffects);
  add(Color, m_colorEffects);
  std::stable_sort(m_mainLine.begin(), m_mainLine.end(), [positive](Effect* a, Effect* b) {
    return positive ? a->m_ID < b->m_ID : a->m_ID > b->m_ID;
  });
  nowIndex.clear();
}

// Sorting puts equal IDs next to each other, so comparing neighbours is enough. The call rebuilds
// m_mainLine in forward order and looks only at the kinds effectElement selects.
bool ZerrowTransformEffect::HasRepeatID() {
  BuildLine(true);
  for (std::size_t i = 1; i < m_mainLine.size(); ++i)
    if (m_mainLine[i]->m_ID == m_mainLine[i - 1]->m_ID) return true;
  return false;
}

void ZerrowTransformEffect::Track(Effect* e) {
  // A loop can restart an element before Update has removed it from running_; a second entry would
  // step it twice a frame.
  if (std::find(running_.begin(), running_.end(), e) == running_.end()) running_.push_back(e);
}

void ZerrowTransformEffect::PlayEffect(bool inverted) {
  if (isplaying_) return;
  // The lists can be filled without AddEffect, so each play checks them again.
  if (std::vector<std::string> faults = Check(); !faults.empty()) {
    SDL_Log("%s: transform effect not played: %s", gameObject()->name().c_str(), faults.front().c_str());
    return;
  }
  Inverted = inverted;
  BuildLine(!inverted);
  // Set before the events, so a listener that calls PlayEffect finds a play running and is
  // ignored.
  isplaying_ = true;
  eng::Engine::RequestNextFrame();  // a play started outside the frame's updates still runs on
  playFrame_ = eng::Time::frameCount();
  ++generation_;
  if (!inverted || InvertedABEvent) {
    if (ins_beforePlayingTheEffectEvent) Fire(beforePlayingEvent);
  } else if (ins_afterPlayingTheEffectEvent) {
    Fire(aftorPlayingEvent);
  }
  index = 0;
  if (inverted) StartBackwardGroup();
  else StartForwardGroup();
}

// IDs 1, 2, 3 with 2 marked give the groups {1, 2} and {3}. Only the first element of a group
// leads on; the others may run longer, into the next group.
void ZerrowTransformEffect::StartForwardGroup() {
  const int n = static_cast<int>(m_mainLine.size());
  if (index >= n) return;
  int end = index + 1;
  while (end < n && m_mainLine[end]->PlayAtSameTimeAsBeforeAnim) ++end;
  const unsigned long long gen = generation_;
  eng::Weak<ZerrowTransformEffect> self(this);
  const bool more = end < n;
  m_mainLine[index]->nextEffectEvent = [self, gen, more] {
    ZerrowTransformEffect* z = self.get();
    if (!z || z->generation_ != gen) return;
    if (more) z->StartForwardGroup();
    else z->Finish();
  };
  const int first = index;
  // Moved on before any element plays: one without time ends inside PlayEffect and starts the next
  // group from index at once.
  index = end;
  nowIndex.clear();
  for (int i = first; i < end; ++i) nowIndex.push_back(i);
  for (int i = first; i < end && generation_ == gen; ++i) m_mainLine[i]->PlayEffect(*this, false);
}

void ZerrowTransformEffect::StartBackwardGroup() {
  const int n = static_cast<int>(m_mainLine.size());
  if (index >= n) return;
  int end = index;
  while (end < n && m_mainLine[end]->PlayAtSameTimeAsBeforeAnim) ++end;
  // The line is in descending order here, so marked elements come before the one they start with:
  // 3, 2, 1 with 2 marked gives {3}, then {2, 1} with 1 as anchor.
  end = std::min(end + 1, n);  // and the element they were tied to
  std::vector<Effect*> group(m_mainLine.begin() + index, m_mainLine.begin() + end);
  Effect* anchor = group.back();
  const int first = index;
  index = end;
  nowIndex.clear();
  for (int i = first; i < end; ++i) nowIndex.push_back(i);
  const unsigned long long gen = generation_;
  eng::Weak<ZerrowTransformEffect> self(this);
  const bool more = end < n;
  anchor->nextEffectEvent = [self, gen, more] {
    ZerrowTransformEffect* z = self.get();
    if (!z || z->generation_ != gen) return;
    if (more) z->StartBackwardGroup();
    else z->Finish();
  };
  // Longest first, each later one started when the time left matches its own, so all end together.
  const float dt = DeltaTime();
  std::vector<std::pair<float, Effect*>> timed;
  for (Effect* e : group) timed.push_back({e->GetTime(dt), e});
  std::stable_sort(timed.begin(), timed.end(), [](auto& a, auto& b) { return a.first > b.first; });
  // Times of 2 s and 0.5 s leave the shorter one waiting 1.5 s.
  for (std::size_t i = 1; i < timed.size(); ++i)
    pending_.push_back({std::max(0.0f, timed[0].first - timed[i].first), timed[i].second});
  timed[0].second->PlayEffect(*this, true);
}

void ZerrowTransformEffect::Finish() {
  if (!Inverted || InvertedABEvent) {
    if (ins_afterPlayingTheEffectEvent) Fire(aftorPlayingEvent);
  } else if (ins_beforePlayingTheEffectEvent) {
    Fire(beforePlayingEvent);
  }
  isplaying_ = false;
  index = 0;
  if (loop == LoopType::None) return;
  // Ping_Pang flips the direction just played; Loop starts again in the InvertedByAutoPlay
  // direction, whichever way this play ran.
  const bool next = loop == LoopType::Ping_Pang ? !Inverted : InvertedByAutoPlay;
  // A play that ended in the frame it began (all its elements without time) waits a frame before
  // the next, so a loop of such elements cannot recurse without end.
  if (eng::Time::frameCount() == playFrame_) {
    restartNextFrame_ = true;
    restartInverted_ = next;
    eng::Engine::RequestNextFrame();
    return;
  }
  PlayEffect(next);
}

void ZerrowTransformEffect::Stop() {
  // Voids the nextEffectEvent callbacks of the ended play. Update may be walking a copy of
  // running_, and Halt makes the remaining steps there return at once.
  ++generation_;
  for (Effect* e : running_) e->Halt();
  running_.clear();
  pending_.clear();
  restartNextFrame_ = false;
  isplaying_ = false;
  index = 0;
}

void ZerrowTransformEffect::StopAndToEnd() {
  if (!isplaying_) return;
  // Only the group started last jumps to its end; elements of earlier groups that still run are
  // halted where they are.
  std::vector<Effect*> group;
  for (int i : nowIndex)
    if (i >= 0 && i < static_cast<int>(m_mainLine.size())) group.push_back(m_mainLine[i]);
  Stop();
  for (Effect* e : group) e->ToEnd();
}

void ZerrowTransformEffect::Start() {
  if (m_playIsOnAwake) PlayEffect(InvertedByAutoPlay);
}

void ZerrowTransformEffect::OnEnable() {
  if (m_playIsOnEnable) PlayEffect(InvertedByAutoPlay);
}

void ZerrowTransformEffect::Update() {
  if (restartNextFrame_) {
    restartNextFrame_ = false;
    PlayEffect(restartInverted_);
  }
  const float dt = DeltaTime();
  if (!Pause && !pending_.empty()) {
    const unsigned long long gen = generation_;
    // Due elements leave pending_ before any of them plays, since PlayEffect can run callbacks
    // that clear or extend it. A wait of 0.05 s at 0.02 s a frame falls due in the third Update.
    for (PendingStart& p : pending_) p.wait -= dt;
    std::vector<PendingStart> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->wait <= 0) {
        due.push_back(*it);
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (PendingStart& p : due) {
      if (generation_ != gen) break;
      p.effect->PlayEffect(*this, true);
    }
  }
  const unsigned long long frame = eng::Time::frameCount();
  // Walks a copy because a step can end an element and start others, which adds to running_.
  std::vector<Effect*> now = running_;
  for (Effect* e : now) {
    if (e->startedFrame == frame) continue;  // its first step ran when it started
    e->Step(dt);
  }
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](Effect* e) { return !e->running(); }),
                 running_.end());
  if (isplaying_ || restartNextFrame_) eng::Engine::RequestNextFrame();
}

// The index is a position in the line as last built, not an ID. A move with ID 3 gives "3 - Move
// Effect Item - Before"; a position out of range gives only the suffix.
std::string ZerrowTransformEffect::_________Before(const ZerrowTransformEffect& z, int i) {
  if (i < 0 || i >= static_cast<int>(z.m_mainLine.size())) return " - Before";
  const Effect* e = z.m_mainLine[i];
  return std::to_string(e->m_ID) + " - " + e->m_Name + " - Before";
}

std::string ZerrowTransformEffect::_________After(const ZerrowTransformEffect& z, int i) {
  if (i < 0 || i >= static_cast<int>(z.m_mainLine.size())) return " - After";
  const Effect* e = z.m_mainLine[i];
  return std::to_string(e->m_ID) + " - " + e->m_Name + " - After";
}
