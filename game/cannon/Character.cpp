#include "game/cannon/Character.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/BrickProbe.h"
#include "game/cannon/CInput.h"
#include "game/cannon/CannonEvents.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GameBallSession.h"
#include "game/cannon/GameCamera.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/RecyclingBoard.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"
#include "game/flow/GameController.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/framework/GameEffectManager.h"
#include "game/meta/GuidePerformer.h"
#include "game/flow/memento/MementoManager.h"
#include "game/platform/GameAnalytics.h"
#include "game/ui/UnitStatusBar.h"

using eng::Vec2;

namespace {
float UpRotationFor(Vec2 dir) { return std::atan2(-dir.x, dir.y) * eng::kRad2Deg; }
}  // namespace

void Character::Awake() {
  instance_ = this;
  LineRayLayer = LayerMaskTool::BallTarget;
}

void Character::OnDestroy() {
  MementoManager::Clear(*this);
  if (instance_ == this) instance_ = nullptr;
}

void Character::OnDisable() {
  // Routines end with the object; the flags they would have cleared must not stay set.
  moving = false;
  translateProgress = -1;
}

bool Character::GameRunning() const {
  GameController* gc = GameController::Instance();
  return !gc || gc->state == GameController::State::Run;
}

void Character::SetX(float x) {
  eng::Vec3 p = transform()->position();
  transform()->SetPosition({x, p.y, p.z});
}

void Character::RefreshCountText(int shown) { shownBallCount_ = std::max(0, shown); }

const std::string& Character::BallCountText() const {
  if (formattedBallCount_ != shownBallCount_) {
    formattedBallCount_ = shownBallCount_;
    ballCountText_ = "X " + std::to_string(shownBallCount_);
  }
  return ballCountText_;
}

// ---- game set-up ----

void Character::StartNewGame(LevelDataPtr level) {
  levelData = std::move(level);
  ballCount = std::max(levelData ? levelData->ballNum : 0, 1) + characterData.addBall;

  std::set<BrickColor> colors;
  if (levelData)
    for (const BrickData& b : levelData->bricks) {
      for (const BrickData* e = &b; e; e = e->subBrick.get())
        if (e->brickColor != BrickColor::None) colors.insert(e->brickColor);
    }
  changeBallBarVisible = colors.size() > 1;

  m_state = ECharacterState::None;
  moving = false;
  LineRayLayer = LayerMaskTool::BallTarget;
  LineCollisionCount = 1;
  RefreshCountText(ballCount);
  SetX(0);
  RecyclingPoint = Position();
  lastRecyclingPoint = Position();
  StopRoutine(moveTween);
  StopRoutine(hitRoutine);
  StopRoutine(recallRoutine);
  StopRoutine(translateRoutine);
  translateProgress = -1;

  // Leftover balls go back quietly: this is set-up, not the end of a turn.
  volleyOpen = false;
  withdrawn_ = false;
  boardBalls_ = 0;
  auto leftovers = work_Ball;
  for (BallBase* b : leftovers) {
    b->Unpause();
    RecyclingStateBall(b);
    b->Reset();
    b->ChangeSize(0.1f, 10);
  }
  ClearWork();

  maxLife = StartLife();
  currentLife = maxLife;
  if (unitStatusBar) {
    unitStatusBar->Init(currentLife, maxLife);
    // An unlimited life is not worth a bar.
    unitStatusBar->SetShown(maxLife < INT_MAX);
  }

  ResetLineToStart();
  CannonEvents::Raise(AppEventType::CHARACTER_INITED);
}

void Character::NextTurn() { RefreshBall(); }

void Character::RefreshBall() {
  const auto& queued = BallSpeciesManager::Instance().RegisterBalls();
  const auto& colors = GameBallSession::brickColorList;
  for (size_t i = 0; i < previews.size(); ++i) {
    previews[i].species = i < queued.size() ? queued[i] : BallSpecies::Common;
    previews[i].color = colors.empty() ? BrickColor::None : colors[std::min(i, colors.size() - 1)];
  }
}

void Character::Revive() {
  m_state = ECharacterState::None;
  currentLife = maxLife;
  ApplyStatusUI();
}

void Character::Clear() {
  m_state = ECharacterState::Interrupt;
  volleyOpen = false;
  withdrawn_ = false;
  StopRoutine(hitRoutine);
  StopRoutine(recallRoutine);
  auto all = work_Ball;
  for (BallBase* b : all) {
    RecyclingStateBall(b);
    b->Reset();
  }
  ClearWork();
}

// ---- aiming line ----

Vec2 Character::AimDirection(Vec2 pointerScreen) const {
  Vec2 world = GameCamera::ScreenToWorld(pointerScreen);
  float maxAngle = input ? input->maxAngle : 80.f;
  return CInput::HitDir(world, Position(), maxAngle);
}

std::optional<eng::RaycastHit2D> Character::GetTargetHit(Vec2 ori, float r, Vec2 dir, eng::GameObject* firstIgobj) {
  std::vector<eng::GameObject*> ignore;
  if (firstIgobj) ignore.push_back(firstIgobj);
  // As for the balls, the bottom board stops only a path that comes down onto it.
  RecyclingBoard* board = RecyclingBoard::Instance();
  if (board && dir.y > 0 && board->gameObject() != firstIgobj) ignore.push_back(board->gameObject());
  for (int i = 0; i < 100; ++i) {
    auto hits = BallBase::TryHitTarget(ori, r, dir, LayerMaskTool::LineTarget, "line", ignore);
    if (hits.empty()) return std::nullopt;
    eng::GameObject* obj = hits[0].collider->gameObject();
    if (BrickProbe::PassesThrough(obj)) {
      ignore.push_back(obj);
      continue;
    }
    return hits[0];
  }
  return std::nullopt;
}

bool Character::BoardMoving() {
  if (isBoardMoving) return isBoardMoving();
  if (BrickZone* zone = BrickZone::Instance())
    for (BrickBase* b : zone->AllBricks())
      if (b->isMoving) return true;
  return false;
}

void Character::DrawLine(Vec2 pointerScreen) {
  if (m_state != ECharacterState::None || !RecyclingPoint) {
    StopDrawLine();
    return;
  }
  float r = BallSpeciesManager::Instance().BallRadius();
  Vec2 origin = Position();
  Vec2 dir = AimDirection(pointerScreen);
  eng::GameObject* board = RecyclingBoard::Instance() ? RecyclingBoard::Instance()->gameObject() : nullptr;
  auto hit = dir.SqrLength() > 0 ? GetTargetHit(origin, r, dir, board) : std::nullopt;
  if (!hit) {
    StopDrawLine();
    return;
  }

  // Left shift shows five reflections, for level testing only.
  if (Reg::IsTestMode && betaKeyHeld) {
    LineCollisionCount = betaCollisionCount;
  } else if (LineCollisionCount == betaCollisionCount) {
    LineCollisionCount = 1;
  }

  size_t need = static_cast<size_t>(LineCollisionCount) + 1;
  if (lines.size() < need) lines.resize(need);
  if (points.size() < need) points.resize(need);
  for (auto& l : lines) l.visible = false;
  for (auto& p : points) p.visible = false;

  Vec2 end = BallBase::GetTargetByHit(origin, *hit, r);
  lines[0] = {origin, end, end, 0, true};
  Vec2 aim = (end - origin).Normalized();
  if (pushPoint && aim.SqrLength() > 0) {
    StopRoutine(barrelRoutine);
    pushPoint->SetRotation(UpRotationFor(aim));
  }
  points[0] = {end, true};

  Vec2 prevDir = aim.SqrLength() > 0 ? aim : dir;
  Vec2 prevNormal = hit->normal.Normalized();
  Vec2 prevEnd = end;
  int drawn = 0;
  for (int k = 1; k <= LineCollisionCount; ++k) {
    Vec2 ndir = Vec2::Reflect(prevDir, prevNormal).Normalized();
    auto h = GetTargetHit(prevEnd, r, ndir, nullptr);
    if (!h) break;
    Vec2 e = BallBase::GetTargetByHit(prevEnd, *h, r);
    Vec2 segEnd = (e - prevEnd).SqrLength() <= 0.15f ? prevEnd + ndir : e;
    lines[k] = {prevEnd, segEnd, segEnd, 0, true};
    points[k] = {e, true};
    Vec2 sd = (e - prevEnd).Normalized();
    prevDir = sd.SqrLength() > 0 ? sd : ndir;
    prevNormal = h->normal.Normalized();
    prevEnd = e;
    drawn = k;
  }
  // The last reflection only hints at the path.
  if (drawn >= 1) {
    LineSegment& last = lines[drawn];
    Vec2 v = last.end - last.start;
    if (v.SqrLength() > 4) last.end = last.start + v.Normalized() * 2;
  }
  for (size_t i = static_cast<size_t>(LineCollisionCount); i < points.size(); ++i) points[i].visible = false;
  for (auto& l : lines) {
    if (!l.visible) continue;
    Vec2 v = l.end - l.start;
    float len = v.Length();
    int tiles = static_cast<int>(std::floor(len * lineScale)) + 1;
    l.tiles = tiles;
    l.drawEnd = len > 0 ? l.start + v / len * (tiles / lineScale) : l.end;
  }
}

void Character::StopDrawLine() {
  for (auto& l : lines) l.visible = false;
  for (auto& p : points) p.visible = false;
}

eng::Routine Character::BarrelRoutine(float from, float duration) {
  float t = 0;
  while (t < duration) {
    co_await eng::NextFrame{};
    t += eng::Time::deltaTime();
    if (pushPoint) pushPoint->SetLocalRotation(from * (1 - std::min(1.f, t / duration)));
  }
}

void Character::ResetLineToStart() {
  if (!pushPoint) return;
  // Already on its way back: a cancelled aim asks again every frame, and starting over each time
  // would hold the barrel where it is.
  if (barrelRoutine.running()) return;
  float from = pushPoint->localRotation();
  if (from > 180) from -= 360;
  if (from < -180) from += 360;
  if (!gameObject()->activeInHierarchy() || from == 0) {
    pushPoint->SetLocalRotation(0);
    return;
  }
  barrelRoutine = StartRoutine(BarrelRoutine(from, 0.5f));
}

// ---- firing ----

void Character::ManualHit(Vec2 pointerScreen) { Hit(pointerScreen, GameBallSession::CurrentColor()); }

void Character::Hit(Vec2 pointerScreen, BrickColor color) {
  if (m_state != ECharacterState::None) return;
  Vec2 dir = AimDirection(pointerScreen);
  if (dir.SqrLength() == 0) return;  // pointer on the cannon: no direction, no shot
  m_state = ECharacterState::Hit;
  volleyOpen = true;
  withdrawn_ = false;
  CannonEvents::Raise(AppEventType::CHARACTER_HIT_BALL);
  if (onShotSnapshot) onShotSnapshot(this);
  lastRecyclingPoint = RecyclingPoint ? *RecyclingPoint : Position();
  RecyclingPoint.reset();
  StopDrawLine();
  StopRoutine(hitRoutine);
  hitRoutine = StartRoutine(HitRoutine(color, dir));
  GameAnalytics::PushHitBehavior();
  currentLife -= 1;
  ApplyStatusUI();
}

eng::Routine Character::HitRoutine(BrickColor color, Vec2 dir) {
  Vec2 origin = Position();
  int n = ballCount;
  if (n == 0) {
    co_await eng::WaitSeconds{0.2f};
    ResetLineToStart();
    co_return;
  }
  for (int i = 0; i < n; ++i) {
    while (!GameRunning()) co_await eng::WaitSeconds{kFireInterval};
    BallBase* ball = GetBall();
    ball->SetBrickColor(color);
    ball->Unpause();
    ball->transform()->SetPosition(eng::Vec3(origin));
    RefreshCountText(ballCount - (i + 1));
    ball->Hit(dir);
    if (i == n - 1) {
      m_state = ECharacterState::WaitTurn;
      // The last ball may already be home (its cast found nothing): end the turn now.
      TryEndVolley();
    }
    co_await eng::WaitSeconds{kFireInterval};
  }
  co_await eng::WaitSeconds{0.2f};
  ResetLineToStart();
}

BallBase* Character::GetBall() {
  BallBase* b = BallSpeciesManager::Instance().GenerationNewBall();
  AddToWork(b);
  return b;
}

BallBase* Character::AddTempBallToWork(BallSpecies species) {
  BallBase* b = BallSpeciesManager::Instance().GenerationNewBall(species);
  if (!b) return nullptr;
  if (ballParent) b->transform()->SetParent(ballParent, true);
  AddToWork(b);
  return b;
}

// ---- hand-back ----

void Character::AddToWork(BallBase* ball) {
  ball->workIndex = static_cast<int>(work_Ball.size());
  work_Ball.push_back(ball);
}

// Balls come home one by one in large volleys: each leaves the list in constant time (the last ball
// takes its place; the order of the list carries no meaning).
bool Character::RemoveFromWork(BallBase* ball) {
  const int i = ball->workIndex;
  if (i < 0 || i >= static_cast<int>(work_Ball.size()) || work_Ball[static_cast<size_t>(i)] != ball) return false;
  BallBase* last = work_Ball.back();
  work_Ball[static_cast<size_t>(i)] = last;
  last->workIndex = i;
  work_Ball.pop_back();
  ball->workIndex = -1;
  return true;
}

void Character::ClearWork() {
  for (BallBase* b : work_Ball) b->workIndex = -1;
  work_Ball.clear();
}

bool Character::RecyclingStateBall(BallBase* ball) {
  ball->Stop();
  if (!RemoveFromWork(ball)) {
    ball->gameObject()->SetActive(false);
    return false;
  }
  BallSpeciesManager::Instance().RecycleBall(ball);
  return true;
}

void Character::RecyclingBall(BallBase* ball) {
  if (!ball) return;
  Vec2 where = ball->transform()->position();
  if (!RecyclingStateBall(ball)) return;
  if (!RecyclingPoint) {
    RecyclingPoint = where;
    CannonEvents::Raise(AppEventType::CHARACTER_BALL_FIRST_DOWN);
  }
  RefreshCountText(ballCount - static_cast<int>(work_Ball.size()));
  TryEndVolley();
  // Temporary balls a brick released as the volley ended come home after the turn end: the cannon
  // still has to become ready once the last of them is back.
  if (!volleyOpen && work_Ball.empty() && !moving && m_state == ECharacterState::WaitTurn) MoveToRecyclingPoint();
}

void Character::TryEndVolley() {
  if (!work_Ball.empty() || m_state == ECharacterState::Hit || !volleyOpen) return;
  volleyOpen = false;
  // A withdrawn volley ends without a turn: no end check, no step down, the same colours again.
  CannonEvents::Raise(AppEventType::CHARACTER_BALLS_FALL_DOWN, withdrawn_ ? ECharacterState::Interrupt : m_state);
  withdrawn_ = false;
  MoveToRecyclingPoint();
}

void Character::RecyclingFirstBall(BallBase* ball) {
  if (ball) {
    RecyclingPoint = Vec2(ball->transform()->position());
    CannonEvents::Raise(AppEventType::CHARACTER_BALL_FIRST_DOWN);
  } else if (RecyclingPoint) {
    CannonEvents::Raise(AppEventType::CHARACTER_BALL_FIRST_DOWN);
  }
}

void Character::StopBall(BallBase* ball, bool move) {
  if (!ball) return;
  if (!move) {
    RecyclingBall(ball);
    return;
  }
  ball->Unpause();
  RecyclingBoard* board = RecyclingBoard::Instance();
  if (board && board->moveToRecyclingPoint) {
    Vec2 point = RecyclingPoint ? *RecyclingPoint : lastRecyclingPoint;
    ball->MoveToRecyclingPoint(point, [this](BallBase* b) { RecyclingBall(b); });
  } else {
    RecyclingBall(ball);
  }
}

void Character::TurnBackBall(BallBase* ball) {
  if (!ball) return;
  ball->Unpause();
  Vec2 point = RecyclingPoint ? *RecyclingPoint : lastRecyclingPoint;
  ball->MoveToRecyclingPoint(point, [this](BallBase* b) { RecyclingBall(b); });
}

// ---- slide ----

void Character::MoveToRecyclingPoint() {
  if (GuidePerformer::Instance().IsRunning()) return;  // the tutorial places the cannon itself
  if (m_state == ECharacterState::None || moving || !GameRunning()) return;
  float x = RecyclingPoint ? RecyclingPoint->x : (ballParent ? ballParent->position().x : Position().x);
  x = std::clamp(x, -GameAreaUtils::kCannonSlideLimit, GameAreaUtils::kCannonSlideLimit);
  float duration = std::fabs(x - Position().x) / std::max(moveXSpeed, 1e-4f);
  moving = true;
  StopRoutine(moveTween);
  moveTween = StartRoutine(SlideRoutine(x, duration));
  if (!moveTween.running()) {  // an inactive cannon jumps instead of sliding
    moving = false;
    SetX(x);
    if (work_Ball.empty()) m_state = ECharacterState::None;
  }
}

eng::Routine Character::SlideRoutine(float toX, float duration) {
  float fromX = Position().x;
  float t = 0;
  do {
    co_await eng::NextFrame{};
    t += eng::Time::deltaTime();
    float k = duration > 0 ? std::min(1.f, t / duration) : 1.f;
    SetX(fromX + (toX - fromX) * k);
  } while (t < duration);
  moving = false;
  // Ready again only once every ball is home (a recall slides before the balls are back) and the
  // board has finished stepping down (a shot planned earlier would fly through arriving bricks).
  // The wait is capped so a brick that never reports its move done cannot lock the cannon.
  for (float waited = 0; BoardMoving() && waited < kBoardSettleLimit; waited += eng::Time::deltaTime())
    co_await eng::NextFrame{};
  if (work_Ball.empty()) m_state = ECharacterState::None;
}

// ---- recall ----

void Character::SetBallStopState() {
  StopRoutine(hitRoutine);
  for (BallBase* b : work_Ball) b->Pause();
}

void Character::JumpToNextTurn() {
  if (!RecyclingPoint) RecyclingPoint = Position();
  MoveToRecyclingPoint();
  m_state = ECharacterState::WaitTurn;
  SetBallStopState();
  RandomDelayRecycleBall();
}

void Character::StopAllBall() {
  RecyclingPoint = Position();
  m_state = ECharacterState::WaitTurn;
  SetBallStopState();
  RandomDelayRecycleBall();
}

void Character::RandomDelayRecycleBall() {
  float delay = GameRandom::Range(0.15f, 0.3f);
  recallRoutine = StartRoutine(RecallRoutine(delay));
}

eng::Routine Character::RecallRoutine(float delay) {
  co_await eng::WaitSeconds{delay};
  ResetLineToStart();
  RecyclingBoard* board = RecyclingBoard::Instance();
  if (board) board->moveToRecyclingPoint = true;
  auto copy = work_Ball;
  for (BallBase* b : copy) {
    b->Unpause();
    if (board) {
      DamageInfo info;
      info.HitObj = b;
      board->Injured(info);
    } else {
      RecyclingBall(b);
    }
  }
  if (board) board->moveToRecyclingPoint = false;
  // Nothing was in flight (every ball already home): the turn still has to end once.
  TryEndVolley();
  if (!volleyOpen && work_Ball.empty() && !moving && m_state == ECharacterState::WaitTurn) MoveToRecyclingPoint();
}

// ---- ball count, speed, life ----

int Character::StartLife() const {
  if (startLife > 0) return startLife;
  // A mode with stakes of its own (the challenge) gives its life, test mode or not.
  if (const IGameModeRunner* runner = GameModeDispatcher::Instance().Runner(); runner && runner->CannonLife() > 0)
    return runner->CannonLife();
  return Reg::IsTestMode ? kTestModeLife : INT_MAX;
}

void Character::ApplyStatusUI() {
  // A hidden bar (an unlimited life) has nothing to show, nor a trail to animate.
  if (unitStatusBar && unitStatusBar->Shown()) unitStatusBar->UpdateHpSlider(currentLife);
}

void Character::AddBallToOffline(int count, bool useEffect) {
  ballCount += count;
  RefreshCountText(ballCount);
  if (useEffect) GameEffectManager::Instance().ShowEffect("AddBallEffect", transform()->position(), 1);
}

void Character::AddBallFromBoard(int count) {
  boardBalls_ += count;
  AddBallToOffline(count, false);
}

void Character::RemoveBallByOffline(int count) {
  ballCount -= count;
  RefreshCountText(ballCount);
}

void Character::UpBallSpeed(float rate) {
  for (BallBase* b : work_Ball) b->SpeedUp(rate);
}

void Character::HandleAbnormalColliderBall() {
  auto copy = work_Ball;
  for (BallBase* b : copy) {
    if (b->IsInLoop()) b->HandleOffset();
    else if (b->IsStuck()) b->ManualStop();
  }
}

// ---- colour swap ----

void Character::TranslateBalls() {
  if (m_state != ECharacterState::None || moving) return;
  m_state = ECharacterState::Lock;
  GameBallSession::TranslateBalls();
  StopRoutine(translateRoutine);
  translateRoutine = StartRoutine(TranslateRoutine());
}

eng::Routine Character::TranslateRoutine() {
  translateProgress = 0;
  float t = 0;
  while (t < 0.5f) {
    co_await eng::NextFrame{};
    t += eng::Time::deltaTime();
    translateProgress = std::min(1.f, t / 0.5f);
  }
  translateProgress = -1;
  m_state = ECharacterState::None;
  RefreshBall();
}

// ---- snapshots ----

std::shared_ptr<MementoBase> Character::CreateMemento() {
  auto m = std::make_shared<CharacterMemento>();
  m->RecyclingPoint = RecyclingPoint;
  m->ballCount = ballCount;
  m->boardBalls = boardBalls_;
  m->colors = GameBallSession::brickColorList;
  m->life = currentLife;
  return m;
}

void Character::ReturnMemento(const MementoBase& memento) {
  const auto* m = dynamic_cast<const CharacterMemento*>(&memento);
  if (!m) return;
  RecyclingPoint = m->RecyclingPoint;
  // Only what the shot changed goes back: balls given since by anything but the board stay.
  ballCount = std::max(0, ballCount - (boardBalls_ - m->boardBalls));
  boardBalls_ = m->boardBalls;
  if (!m->colors.empty()) GameBallSession::brickColorList = m->colors;
  // The withdrawn shot costs no life (bombs come only at turn ends, after the snapshot has gone).
  currentLife = m->life;
  ApplyStatusUI();
  RefreshBall();
  RefreshCountText(ballCount);
  MoveToRecyclingPoint();
  if (RecyclingPoint) CannonEvents::Raise(AppEventType::CHARACTER_BALL_FIRST_DOWN);
  m_state = ECharacterState::Interrupt;
  // Only a volley still out is withdrawn; its recall ends it without a turn.
  withdrawn_ = volleyOpen;
  const std::optional<eng::Vec2> point = RecyclingPoint;
  StopAllBall();
  // The balls fly home to where the shot was fired from.
  if (point) RecyclingPoint = point;
}
