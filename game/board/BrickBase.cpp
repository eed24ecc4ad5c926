/*
 * Carries a brick from InitInfo through hits, steps and death back to the pool. A hit goes from
 * Injured to ResolveHit, which shows it or calls OnDie; death tells the board first, then shakes,
 * and only when that tween ends does AfterDie recycle the object and show the burst. A step is
 * chosen by TryMoveToNextStep and carried out by MoveDown. Tween callbacks hold the brick itself,
 * and pooled objects are used again, so InitInfo must clear what an earlier life left running.
 */
#include "game/board/BrickBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"
#include "game/board/PlaceholderBrick.h"
#include "game/cannon/ECharacterState.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/effects/BrickInjureEffect.h"

namespace {
constexpr float kShakeStrength = 0.1f;
constexpr float kDieScale = 1.2f;
constexpr float kCureTime = 0.3f;
}  // namespace

// The entry's own cell and life may be older than the snapshot, so the snapshot's values replace
// them. InitInfo copies life into fullLife too, so a brick made again from this entry counts the
// life it had then as full.
BrickData BrickBase::Memento::GetBasicData() const {
  BrickData d = data;
  d.type = type;
  d.x = x;
  d.y = y;
  d.life = life;
  return d;
}

void BrickBase::Awake() {
  anim = GetComponent<BrickAnim>();
  if (!anim) anim = gameObject()->AddComponent<BrickAnim>();
  brickRender = GetComponent<BrickRender>();
  id = idIndex++;
  if (brickRender) {
    brickRender->number = lifeText;
    BuildLook();
  }
}

eng::GameObject* BrickBase::Body() const {
  if (brickRender && !brickRender->bodyObjects.empty()) return brickRender->bodyObjects.front();
  return gameObject();
}

// Awake calls this only when brickRender exists, so it is dereferenced unchecked. The body starts
// colourless because data is not filled until InitInfo, whose ApplyLook call gives the real tint.
void BrickBase::BuildLook() {
  bodyShape = BrickPainter::Body(*brickRender, Body(), Palette::Colourless);
  if (lifeText) BrickPainter::StyleNumber(*lifeText);
}

void BrickBase::ApplyLook() {
  if (brickRender && bodyShape) brickRender->SetTint(bodyShape, BrickPainter::BrickTint(data.brickColor));
}

void BrickBase::OnEnable() {
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          EventListener(this, &BrickBase::OnBallsDownEvent), 0);
}

void BrickBase::OnDisable() {
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                             EventListener(this, &BrickBase::OnBallsDownEvent));
}

IBoardGame& BrickBase::Game() const { return BrickZone::Game(); }

void BrickBase::OnBallsDownEvent(AppEvent& evt) {
  if (const auto* s = evt.ValuePtr<ECharacterState>(); s && *s == ECharacterState::Interrupt) return;
  OnBallsDown(evt);
}

eng::Collider2D* BrickBase::ResolveCollider() const {
  return enableCollider ? enableCollider : GetComponent<eng::Collider2D>();
}

// Tweens are looked up by target, so the transform, the renderer and the number each need a call.
// Cure names its text as the target for this reason; without that its count would run on into the
// object's next life.
void BrickBase::KillTweens(bool complete) {
  eng::TweenManager* tm = eng::TweenManager::Find();
  if (!tm) return;
  tm->Kill(transform(), complete);
  if (brickRender) tm->Kill(brickRender, complete);
  if (lifeText) tm->Kill(lifeText, complete);
}

void BrickBase::Dispose() {
  _injureResult.reset();
  DisableEvent();
  ClearAllAction();
}

void BrickBase::Recycle() {
  Dispose();
  if (zone) zone->RecycleBrick(data, this);
}

bool BrickBase::CanBeAttack() { return life > 0 && Factions() == BrickFactions::Brick; }

// Starts a new life for a possibly pooled object. Old tweens go first, since their callbacks could
// still move or recycle this brick. The new serial makes snapshots of an earlier life fail
// IsSameLife.
void BrickBase::InitInfo(const BrickData& info) {
  KillTweens();
  serial = ++serialIndex;
  posX = info.x;
  posY = info.y;
  // A size of 0 in the entry counts as one cell.
  SizeX = std::max(1, info.sizeX);
  SizeY = std::max(1, info.sizeY);
  Type = static_cast<BrickType>(info.type);
  life = fullLife = info.life;
  data = info;
  state = EState::Idle;
  valid_ = true;
  isMoving = false;
  lastScore = 0;
  associated_.clear();
  enableCollider = ResolveCollider();
  if (enableCollider) enableCollider->SetEnabled(true);
  SetLifeTextVisible(Factions() == BrickFactions::Brick);
  if (anim) anim->ResetAnim();
  // These two come last because they read the data and life set above.
  ApplyLook();
  ChangeUI();
}

void BrickBase::PlayBornAnim() {
  if (brickRender) brickRender->DoBornAnim();
  GameEffectManager::Instance().ShowEffect("MonsterAppearEffect", transform()->position(), 1.0f);
}

// A hit without a HitObj skips the colour test. A ball of the wrong colour still shows the hit but
// takes no life and adds no combo. The combo event goes out after ResolveHit, so a killing hit
// counts as well. The return value is whatever _injureResult already holds.
std::optional<InjureResult> BrickBase::Injured(const DamageInfo& info) {
  SoundHelper::MonsterHit();
  if (CanBeAttack() && CanBeAttack(info)) {
    if (!info.HitObj || AttackMatched(info.HitObj)) {
      life -= info.Attck;
      ResolveHit(info);
      EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CalculateCombo);
    } else {
      ShowInjuredEffect(info);
    }
  }
  return _injureResult;
}

void BrickBase::ResolveHit(const DamageInfo& info) {
  ChangeUI();
  // Overkill can leave life below zero here: 3 less 5 is -2. SetDieStatus then sets it to 0.
  if (life <= 0)
    OnDie();
  else
    ShowInjuredEffect(info);
}

void BrickBase::ShowInjuredEffect(const DamageInfo& info) {
  const float cell = zone ? zone->CellSize() : transform()->localScale().x;
  const eng::Vec3 at = info.hitPoint ? eng::Vec3(*info.hitPoint) : transform()->position();
  BrickInjureEffect* spark = injureEffect_.get();
  // The effect object may since have gone to another brick, so its owner is checked as well as the
  // weak pointer; otherwise this hit would pull a neighbour's sparkle away.
  if (!spark || spark->owner != this || !spark->gameObject()->activeSelf()) {
    spark = dynamic_cast<BrickInjureEffect*>(GameEffectManager::Instance().PrepareEffect("BrickInjureEffect", at, cell));
    injureEffect_ = spark;
    if (spark) spark->owner = this;
  } else if (spark->recycleTimer < BrickInjureEffect::kRestartGap) {
    spark = nullptr;  // still bursting: a volley's hits on one brick share it
  } else {
    spark->transform()->SetPosition(at);
  }
  if (spark) spark->Play();
  // A hit that does no damage sparkles but neither flashes the brick nor interrupts its idle.
  if (info.Attck > 0 && anim) anim->OnInjured();
}

bool BrickBase::AttackMatched(BrickColor ballColor) const {
  return ballColor == BrickColor::Rainbow || data.brickColor == BrickColor::None || ballColor == data.brickColor;
}

bool BrickBase::AttackMatched(const BallBase* ball) const { return AttackMatched(Game().BallColor(ball)); }

void BrickBase::OnDie() {
  // The dead brick stays in place while it shakes, so a further call in that time must not score
  // or recycle it again.
  if (state == EState::Die) return;
  SetDieStatus();
  ApplyDieUI();
}

// Life and state change before the board is told, so OnBrickDie already finds the brick dead.
void BrickBase::SetDieStatus() {
  life = 0;
  state = EState::Die;
  if (zone) zone->OnBrickDie(this);
  HandleCollider();
}

void BrickBase::DieWithoutScore() {
  // Once only: a second call would free the cell twice and hand the object back to the pool twice.
  if (state == EState::Die) return;
  life = 0;
  state = EState::Die;
  HandleCollider();
  PlayDieAnimation();
  if (zone) zone->OnBrickDie(this);
}

// Takes the sub-entry out while CheckGameFinish runs, so the check does not see it as a brick
// still to come. The full entry is put back afterwards, because snapshots copy data whole.
void BrickBase::CheckClearWithoutSubEntry() {
  if (!zone) return;
  BrickData kept = data;
  data.subBrick.reset();
  zone->CheckGameFinish(this);
  data = std::move(kept);
}

void BrickBase::HandleCollider() {
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(false);
}

void BrickBase::ApplyDieUI() {
  // The score must be fetched before the animation starts, since AfterDie passes lastScore to the
  // burst.
  lastScore = Game().OnBrickDieScore();
  PlayDieAnimation();
}

// Only the collider and the number change; life and state stay as they are, so Activation can turn
// the brick back on.
void BrickBase::UnAttacked() {
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(false);
  SetLifeTextVisible(false);
}

void BrickBase::Activation() {
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(true);
  SetLifeTextVisible(true);
}

void BrickBase::ShowDeadLook() {
  if (anim) anim->OnDie();
  SetLifeTextVisible(false);
}

void BrickBase::LeaveToPool() {
  ShowDeadLook();
  if (zone) zone->RecycleBrick(this);
}

void BrickBase::PlayDieAnimation() {
  ShowDeadLook();
  Shake();
}

// Also ends the brick: the scale tween's completion calls AfterDie. Running tweens are completed
// rather than dropped, and before the scale is read, so that the shake starts from a settled
// position and size. A brick at scale 1 grows to 1.2 over d seconds, which is doubled while the
// game is in Stop.
void BrickBase::Shake() {
  float d = Game().GameState() == GameController::State::Stop ? 0.4f : 0.2f;
  KillTweens(true);
  eng::Transform* t = transform();
  float toScale = t->localScale().x * kDieScale;
  eng::DOShakePosition(t, d, eng::Vec3{kShakeStrength, kShakeStrength, 0}, 50, 90, true);
  eng::DOScale(t, toScale, d).SetEase(eng::Ease::Linear).OnComplete([this] { AfterDie(); });
}

// Position, scale and cell size are read before RecycleBrick, because afterwards the object
// belongs to the pool and may be changed.
void BrickBase::AfterDie() {
  eng::Vec3 pos = transform()->position();
  float scale = transform()->localScale().x;
  const float cell = zone ? zone->CellSize() : scale;
  if (zone) zone->RecycleBrick(this);
  // The squares take the colour the brick was drawn in; the kind's own effect, if any, stands in
  // for the plain burst.
  const eng::Color c = bodyShape && brickRender ? brickRender->TintOf(bodyShape) : Palette::Colourless;
  // The count runs from 8 to 12, the range BrickDeathBurst clamps to; an id of 7 gives 8 + 2 = 10.
  GameEffectManager::Instance().ShowBrickDeath(pos, cell, Type, c, 8 + id % 5, lastScore);
  ShowDieEffect(pos, scale);
}

void BrickBase::ShowDieEffect(eng::Vec3 position, float scale) {}

// Life changes at once and only the shown number takes time: at life 5, a blood of 3 makes life 8
// immediately while the text counts from 5 to 8. Healing is not capped at fullLife.
void BrickBase::Cure(int blood) {
  int from = life;
  // Saturates: a brick of a huge life healed again and again must not wrap round to negative.
  life = static_cast<int>(std::clamp<long long>(static_cast<long long>(life) + blood, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
  if (!lifeText) return;
  eng::TextRenderer* text = lifeText;
  eng::DOValue(static_cast<float>(from), static_cast<float>(life), kCureTime, [text](float v) {
    text->text = std::to_string(static_cast<int>(std::lround(v)));
  }).SetEase(eng::Ease::Linear).SetTarget(text);
}

bool BrickBase::CanMoveDown() {
  BrickFactions f = Factions();
  return state == EState::Idle && f != BrickFactions::Prop && f != BrickFactions::Obstacle;
}

// Writes the cell to go to into position and returns whether to go; posX and posY stay unchanged
// until MoveDown. When it returns false, position is the brick's present cell.
bool BrickBase::TryMoveToNextStep(BrickZone& brickZone, CellPos& position, bool isUp) {
  if (!CanMoveDown()) {
    position = {posX, posY};
    return false;
  }
  // Steps count downwards, so an upward one is negative: from row 4 a step of -3 leads to row 7.
  int a = isUp ? GetMoveUpStep() : GetMoveStep();
  // A step of 3 from row 1 is cut to 1 and lands in row 0. Upward steps never meet this condition.
  if (posY - a < 0) a = posY;  // never below row 0
  position = {posX, posY - a};
  BrickBase* there = brickZone.GetBrick(position.x, position.y);
  if (!there) return true;
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(there)) {
    // A holder takes one brick at a time.
    if (!holder->InSideBrick || holder->InSideBrick == this) return true;
  } else if (there != this && there->CanJump() && a < posY && a > 0 &&
             !brickZone.GetBrick(posX, posY - a - 1)) {
    // Leaps over the brick in the way when its CanJump is true and the cell behind it is empty:
    // from row 5 with a step of 1, row 4 is passed and row 3 taken. The test a < posY keeps the
    // landing row at 0 or above, and a > 0 rules out upward moves.
    position = {posX, posY - a - 1};
    return true;
  }
  position = {posX, posY};
  isMoving = false;
  // Only a step down counts as one: a brick held back while a revive pulls the board up does not
  // act (a jumper would leap towards the cannon, a thrower bomb it, as the game comes back).
  if (!isUp) AfterMoveDown();
  return false;
}

// Searches from three rows up to one and takes the farthest free cell, returned as a negative
// step. With none free it returns -1, and TryMoveToNextStep then finds that cell blocked or off
// limits by its own checks.
int BrickBase::GetMoveUpStep() {
  for (int k = 3; k >= 1; --k) {
    int y = posY + k;
    if (zone && zone->InGrid(posX, y) && !zone->GetBrickWithHolderBrick(posX, y)) return -k;
  }
  return -1;
}

void BrickBase::MoveDown(CellPos next, std::function<void()> onComplete) {
  // Must be read before posY is overwritten.
  bool down = next.y < posY;
  // The cell changes now, not when the tween ends, so board logic sees the new cell during the
  // move. GetMoveDownPosition reads these fields, so they must be set before it is called.
  posX = next.x;
  posY = next.y;
  eng::Vec3 target = GetMoveDownPosition();
  if (anim) anim->OnMoveDown();
  isMoving = true;
  eng::DOMove(transform(), target, kMoveDownTime).SetEase(eng::Ease::OutCirc).OnComplete([this, down, onComplete] {
    // The caller's callback runs first, while isMoving is still true and before AfterMoveDown lets
    // the brick act.
    if (onComplete) onComplete();
    if (down) {
      // A brick that arrived in row 0 stays "moving": the board treats it as having reached the bottom.
      if (posY > 0) MoveDownComplete();
    } else {
      isMoving = false;
    }
  });
}

eng::Vec3 BrickBase::GetMoveDownPosition() { return zone ? zone->GetBrickPos(posX, posY) : transform()->position(); }

void BrickBase::MoveDownComplete() {
  isMoving = false;
  AfterMoveDown();
}

void BrickBase::ChangeUI() {
  if (lifeText) lifeText->text = std::to_string(life);
}

void BrickBase::SetLifeTextVisible(bool on) {
  if (lifeText) lifeText->SetEnabled(on);
}

bool BrickBase::LifeTextVisible() const { return lifeText && lifeText->enabled(); }

std::shared_ptr<BrickBase::Memento> BrickBase::CreateMemento() { return NewMemento<Memento>(); }

// Timed states are cloned so that turns played later do not alter the snapshot. Disabled ones are
// left out, and so is one whose CloneFor returns null.
void BrickBase::FillMemento(Memento& m) {
  m.data = data;
  m.type = data.type;
  m.x = posX;
  m.y = posY;
  m.life = life;
  m.brick = this;
  m.serial = serial;
  for (const auto& a : stateActions)
    if (!a->IsDisable)
      if (auto copy = a->CloneFor(nullptr)) m.actions.push_back(std::move(copy));
}

// Restores the cell numbers but does not place the transform. Present states must be cleared
// before the saved ones are appended, or AppendStateAction would merge the two through
// RepeatAction.
void BrickBase::ReturnMemento(const Memento& m) {
  data = m.data;
  data.type = m.type;
  Type = static_cast<BrickType>(m.type);
  posX = m.x;
  posY = m.y;
  life = m.life;
  SizeX = std::max(1, data.sizeX);
  SizeY = std::max(1, data.sizeY);
  SetLifeTextVisible(Factions() == BrickFactions::Brick);
  if (anim) anim->OnEnterIdle(-1);
  // Timed states laid since the snapshot go; those it saw come back with the turns they had left.
  ClearAllAction();
  // Reset before the saved actions are applied, so it cannot overwrite a state that their Do sets.
  state = EState::Idle;
  valid_ = true;
  for (const auto& a : m.actions)
    if (a) AppendStateAction(a->CloneFor(this));
  // Cloned a second time, now for this brick, so the snapshot keeps its own copies and can be
  // restored again.
  ApplyLook();
  ChangeUI();
}

// Keeps at most one action of each concrete type. A repeat is handed to the held action's
// RepeatAction and then discarded without its Do running.
void BrickBase::AppendStateAction(std::unique_ptr<BrickStateAction> action) {
  if (!action) return;
  for (auto& a : stateActions) {
    const BrickStateAction& held = *a;
    const BrickStateAction& incoming = *action;
    // Taken on references, typeid gives the actual derived type; on the pointers it would compare
    // equal for all actions.
    if (typeid(held) == typeid(incoming)) {
      a->RepeatAction(*action);
      return;
    }
  }
  action->Do();
  stateActions.push_back(std::move(action));
}

void BrickBase::SetSortLayer(int layer) {
  if (brickRender) brickRender->SetSortLayer(layer);
}

// Goes backwards so that an erase does not shift the entries still to be visited. An action that
// disables itself in Update stays in the list until the next call.
void BrickBase::UpdateActions() {
  for (int i = static_cast<int>(stateActions.size()) - 1; i >= 0; --i) {
    if (stateActions[i]->IsDisable)
      stateActions.erase(stateActions.begin() + i);
    else
      stateActions[i]->Update();
  }
}

void BrickBase::ClearAllAction() {
  for (auto& a : stateActions)
    if (!a->IsDisable) a->Disable();
  stateActions.clear();
}

void BrickBase::AutoSetSortLayer() {
  int w = 0, h = 0;
  if (zone && zone->levelData) {
    w = zone->levelData->width;
    h = zone->levelData->height;
  }
  // Rows nearer the bottom get a higher order: with width 6 and height 10, row 0 gets 60 and row 9
  // gets 6. Without a zone or level data the order is 0.
  SetSortLayer(w * (h - posY));
}
