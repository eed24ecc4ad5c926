#include "game/board/BrickBase.h"

#include <cmath>
#include <typeinfo>

#include "game/board/BrickAnim.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"
#include "game/board/PlaceholderBrick.h"

namespace {
constexpr int kBallsDownKey = 1;
constexpr float kShakeStrength = 0.1f;
constexpr float kDieScale = 1.2f;
constexpr float kCureTime = 0.3f;
}  // namespace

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
}

void BrickBase::OnEnable() {
  BoardEvents().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, this, kBallsDownKey,
                                 [this](const AppEvent& e) { OnBallsDown(e); }, 0);
}

void BrickBase::OnDisable() {
  BoardEvents().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, this, kBallsDownKey);
}

IBoardGame& BrickBase::Game() const { return BrickZone::Game(); }

Collider2D* BrickBase::ResolveCollider() const {
  return enableCollider ? enableCollider : GetComponent<Collider2D>();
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

void BrickBase::InitInfo(const BrickData& info) {
  shim::Tweens::Get().Kill(gameObject());
  if (brickRender) shim::Tweens::Get().Kill(brickRender);
  posX = info.x;
  posY = info.y;
  SizeX = std::max(1, info.sizeX);
  SizeY = std::max(1, info.sizeY);
  Type = static_cast<BrickType>(info.type);
  life = fullLife = info.life;
  data = info;
  state = EState::Idle;
  valid_ = true;
  isMoving = false;
  associated_.clear();
  enableCollider = ResolveCollider();
  if (enableCollider) enableCollider->SetEnabled(true);
  SetLifeTextVisible(Factions() == BrickFactions::Brick);
  if (anim) anim->ResetAnim();
  ApplyLook();
  ChangeUI();
}

void BrickBase::PlayBornAnim() {
  if (brickRender) brickRender->DoBornAnim();
}

std::optional<InjureResult> BrickBase::Injured(const DamageInfo& info) {
  if (CanBeAttack() && CanBeAttack(info)) {
    if (!info.HitObj || AttackMatched(info.HitObj)) {
      life -= info.Attck;
      ChangeUI();
      if (life <= 0)
        OnDie();
      else
        ShowInjuredEffect(info);
      BoardEvents().DispatchEvent(AppEventType::CalculateCombo);
    } else {
      ShowInjuredEffect(info);
    }
  }
  return _injureResult;
}

void BrickBase::ShowInjuredEffect(const DamageInfo& info) {
  if (info.Attck > 0 && anim) anim->OnInjured();
}

bool BrickBase::AttackMatched(BrickColor ballColor) const {
  return ballColor == BrickColor::Rainbow || data.brickColor == BrickColor::None || ballColor == data.brickColor;
}

bool BrickBase::AttackMatched(const BallBase* ball) const { return AttackMatched(Game().BallColor(ball)); }

void BrickBase::OnDie() {
  if (state == EState::Die) return;
  SetDieStatus();
  ApplyDieUI();
}

void BrickBase::SetDieStatus() {
  life = 0;
  state = EState::Die;
  if (zone) zone->OnBrickDie(this);
  HandleCollider();
}

void BrickBase::HandleCollider() {
  if (Collider2D* c = ResolveCollider()) c->SetEnabled(false);
}

void BrickBase::ApplyDieUI() {
  lastScore = Game().OnBrickDieScore();
  PlayDieAnimation();
}

void BrickBase::ApplyDieUIImmediate() { SetLifeTextVisible(false); }

void BrickBase::UnAttacked() {
  if (Collider2D* c = ResolveCollider()) c->SetEnabled(false);
  SetLifeTextVisible(false);
}

void BrickBase::Activation() {
  if (Collider2D* c = ResolveCollider()) c->SetEnabled(true);
  SetLifeTextVisible(true);
}

void BrickBase::PlayDieAnimation() {
  if (anim) anim->OnDie();
  SetLifeTextVisible(false);
  Shake();
}

void BrickBase::Shake() {
  float d = Game().GameState() == GameController::State::Stop ? 0.4f : 0.2f;
  auto& tw = shim::Tweens::Get();
  eng::GameObject* go = gameObject();
  tw.Kill(go, true);
  eng::Transform* t = transform();
  eng::Vec3 origin = t->localPosition();
  float fromScale = t->localScale().x;
  float toScale = fromScale * kDieScale;
  tw.Add(go, go->lifeToken(), d, shim::Ease::Linear, [t, origin, d](float p) {
    // A fading wobble (no random draws, so the game's random sequence does not depend on it).
    float k = kShakeStrength * (1 - p);
    float a = p * d * 50 * 2 * eng::kPi;
    t->SetLocalPosition(origin + eng::Vec3{k * std::sin(a * 1.3f), k * std::cos(a * 0.9f), 0});
  });
  auto* scale = tw.Add(go, go->lifeToken(), d, shim::Ease::Linear, [t, fromScale, toScale](float p) {
    t->SetLocalScale(fromScale + (toScale - fromScale) * p);
  });
  scale->onComplete = [this] { AfterDie(); };
}

void BrickBase::AfterDie() {
  eng::Vec3 pos = transform()->position();
  float scale = transform()->localScale().x;
  if (zone) zone->RecycleBrick(this);
  ShowDieEffect(pos, scale);
}

void BrickBase::ShowDieEffect(eng::Vec3 position, float scale) {}

void BrickBase::Cure(int blood) {
  int from = life;
  life += blood;
  int to = life;
  if (!lifeText) return;
  shim::Tweens::Get().Add(lifeText, lifeText->lifeToken(), kCureTime, shim::Ease::Linear, [this, from, to](float p) {
    lifeText->text = std::to_string(static_cast<int>(std::lround(from + (to - from) * p)));
  });
}

bool BrickBase::CanMoveDown() {
  BrickFactions f = Factions();
  return state == EState::Idle && f != BrickFactions::Prop && f != BrickFactions::Obstacle;
}

bool BrickBase::TryMoveToNextStep(BrickZone& brickZone, CellPos& position, bool isUp) {
  if (!CanMoveDown()) {
    position = {posX, posY};
    return false;
  }
  int a = isUp ? GetMoveUpStep() : GetMoveStep();
  if (posY - a < 0) a = posY;  // never below row 0
  position = {posX, posY - a};
  BrickBase* there = brickZone.GetBrick(position.x, position.y);
  if (!there) return true;
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(there)) {
    // A holder takes one brick at a time.
    if (!holder->InSideBrick || holder->InSideBrick == this) return true;
  } else if (there != this && there->CanJump() && a < posY && a > 0 &&
             !brickZone.GetBrick(posX, posY - a - 1)) {
    position = {posX, posY - a - 1};
    return true;
  }
  position = {posX, posY};
  isMoving = false;
  AfterMoveDown();
  return false;
}

int BrickBase::GetMoveUpStep() {
  for (int k = 3; k >= 1; --k) {
    int y = posY + k;
    if (zone && zone->InGrid(posX, y) && !zone->GetBrickWithHolderBrick(posX, y)) return -k;
  }
  return -1;
}

void BrickBase::MoveDown(CellPos next, std::function<void()> onComplete) {
  bool down = next.y < posY;
  posX = next.x;
  posY = next.y;
  eng::Vec3 target = GetMoveDownPosition();
  if (anim) anim->OnMoveDown();
  isMoving = true;
  eng::GameObject* go = gameObject();
  eng::Transform* t = transform();
  eng::Vec3 from = t->position();
  auto& tw = shim::Tweens::Get();
  auto* move = tw.Add(go, go->lifeToken(), kMoveDownTime, shim::Ease::OutCirc,
                      [t, from, target](float p) { t->SetPosition(eng::Vec3::Lerp(from, target, p)); });
  move->onComplete = [this, down, onComplete] {
    if (onComplete) onComplete();
    if (down) {
      // A brick that arrived in row 0 stays "moving": the board treats it as having reached the bottom.
      if (posY > 0) MoveDownComplete();
    } else {
      isMoving = false;
    }
  };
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

std::shared_ptr<BrickBase::Memento> BrickBase::CreateMemento() {
  auto m = std::make_shared<Memento>();
  m->data = data;
  if (data.interfaceEntity) m->data.interfaceEntity = data.interfaceEntity->Clone();
  m->type = data.type;
  m->x = posX;
  m->y = posY;
  m->life = life;
  return m;
}

void BrickBase::ReturnMemento(const Memento& m) {
  data = m.data;
  if (m.data.interfaceEntity) data.interfaceEntity = m.data.interfaceEntity->Clone();
  data.type = m.type;
  Type = static_cast<BrickType>(m.type);
  posX = m.x;
  posY = m.y;
  life = m.life;
  SetLifeTextVisible(Factions() == BrickFactions::Brick);
  if (anim) anim->OnEnterIdle(-1);
  state = EState::Idle;
  valid_ = true;
  ApplyLook();
  ChangeUI();
}

void BrickBase::AppendStateAction(std::unique_ptr<BrickStateAction> action) {
  if (!action) return;
  for (auto& a : stateActions) {
    if (typeid(*a) == typeid(*action)) {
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
  SetSortLayer(w * (h - posY));
}
