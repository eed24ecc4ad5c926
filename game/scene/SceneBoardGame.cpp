/*
 * Passes the board's questions and orders on to the controller, director, cannon, score and guide
 * objects. Each call looks its target up afresh, so nothing here goes stale when a scene is
 * rebuilt. Targets that come as pointers are checked: without one, an order does nothing and a
 * question gets a neutral answer. The director, the score, the mode dispatcher and the species
 * manager come as references and are used directly.
 */
#include "game/scene/SceneBoardGame.h"

#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameBallSession.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/flow/GameDirector.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/ScoreController.h"
#include "game/platform/GameAnalytics.h"
#include "game/ui/RewardCoin.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/guide/ButtonGuideDialog.h"

// With no controller the game counts as stopped, so the board needs no null case of its own.
GameController::State SceneBoardGame::GameState() const {
  GameController* c = GameController::Instance();
  return c ? c->GameState() : GameController::State::Stop;
}

void SceneBoardGame::GameEnd(bool win) {
  if (GameController* c = GameController::Instance()) c->GameEnd(win);
}

void SceneBoardGame::Warning(bool on) {
  if (GameController* c = GameController::Instance()) c->Warning(on);
}

IGameModeRunner* SceneBoardGame::Runner() { return GameModeDispatcher::Instance().Runner(); }

bool SceneBoardGame::CanAttackCharacter() const { return GameDirector::Instance().CanAttackCharacter(); }

void SceneBoardGame::AttackCharacter(int damage) { GameDirector::Instance().AttackCharacter(damage); }

void SceneBoardGame::ReviveGame() { GameDirector::Instance().Revive(); }

// A missing cannon counts as not working, just as it counts as not idle in IsCharacterIdle; the
// two answers are not opposites.
bool SceneBoardGame::IsCharacterWorking() const {
  Character* c = Character::Instance();
  return c && c->IsWorkingStatus();
}

void SceneBoardGame::StopAllBall() {
  if (Character* c = Character::Instance()) c->StopAllBall();
}

// The death is reported before the score is read, so the returned value is the one that holds
// after this brick was counted. Swapping the two lines would return the score from before it.
int SceneBoardGame::OnBrickDieScore() {
  ScoreController::Instance().OnBrickDie();
  return ScoreController::Instance().GetCurrentBrickScore();
}

BrickColor SceneBoardGame::BallColor(const BallBase* ball) const { return ball ? ball->GetBrickColor() : BrickColor::None; }

// The shared board size and cell width are written even when there is no play area; only the
// ground needs one.
void SceneBoardGame::OnBoardSized(float cellSize, int boardSizeX, int boardSizeY) {
  GameAreaUtils::BoardSize = {boardSizeX, boardSizeY};
  GameAreaUtils::SetCellWidth(cellSize);
  if (GameAreaAdjust* area = GameAreaAdjust::Instance()) area->SetGround(cellSize);
}

bool SceneBoardGame::IsBehaviourPlayback() const { return GameAnalytics::IsPlaybackRunning(); }

// Both tests are needed: a cannon in state None may still be moving, and then it is not idle.
bool SceneBoardGame::IsCharacterIdle() const {
  Character* c = Character::Instance();
  return c && c->State() == ECharacterState::None && !c->Moving();
}

eng::Vec2 SceneBoardGame::CannonPosition() const {
  Character* c = Character::Instance();
  return c ? c->Position() : eng::Vec2{};
}

// The cannon is looked up when the drop ends, not when it starts, so the callback holds no pointer
// to a cannon that may be gone by then.
void SceneBoardGame::DropBall(BallBase* ball, eng::Vec2 to, float jumpPower, float duration) {
  if (!ball) return;
  ball->DropTo(to, jumpPower, duration, [](BallBase* b) {
    if (Character* c = Character::Instance()) c->RecyclingBall(b);
  });
}

void SceneBoardGame::AddBallToOffline(int count) {
  if (Character* c = Character::Instance()) c->AddBallFromBoard(count);
}

// Without a cannon this answers true, unlike the other yes or no questions about it here: there is
// no landing left to wait for.
bool SceneBoardGame::HasBallLanded() const {
  Character* c = Character::Instance();
  return !c || c->RecyclingPoint.has_value();
}

// Reads a different field from HasBallLanded, so the point alone does not tell whether a ball has
// landed; the origin is also the answer when there is no cannon.
eng::Vec2 SceneBoardGame::LastLandingPoint() const {
  Character* c = Character::Instance();
  return c ? c->lastRecyclingPoint : eng::Vec2{0, 0};
}

// The ball is coloured, unpaused, placed and made active before Hit sends it off, so it starts
// from the given point and not from where it was last. Nothing is fired when there is no cannon or
// the cannon gives no ball.
void SceneBoardGame::ShootTempBall(eng::Vec2 from, eng::Vec2 dir) {
  Character* c = Character::Instance();
  if (!c) return;
  BallBase* ball = c->AddTempBallToWork(BallSpecies::Common);
  if (!ball) return;
  ball->SetBrickColor(GameBallSession::CurrentColor());  // the volley's colour
  ball->Unpause();
  ball->transform()->SetPosition(eng::Vec3(from));
  ball->gameObject()->SetActive(true);
  ball->Hit(dir);
}

// The ball is moved and given its next direction without a new Hit, unlike the temporary ball in
// ShootTempBall.
void SceneBoardGame::RedirectBall(BallBase* ball, eng::Vec2 at, eng::Vec2 dir) {
  if (!ball) return;
  ball->transform()->SetPosition(eng::Vec3(at));
  ball->SetNextDir(dir);
  ball->ClearIgObjs();
}

void SceneBoardGame::SetBallColor(BallBase* ball, BrickColor color) {
  if (ball) ball->SetBrickColor(color);
}

// The coins count for this game at once; the in-level counter shows them flying in.
void SceneBoardGame::RewardCoins(int count, eng::Vec3 from) {
  // A count of zero or below is dropped, so this call cannot be used to take coins away.
  if (count <= 0) return;
  // Exactly one branch takes the coins. Adding to the score's total beside the counter's Add as
  // well could count them twice.
  if (RewardCoin* counter = RewardCoin::Instance())
    counter->Add(count, from);
  else
    ScoreController::Instance().Coins += count;
}

// Returns a copy, so the caller may change its list without touching the session's.
std::vector<BrickColor> SceneBoardGame::LevelBrickColors() const { return GameBallSession::allBrickColorsInLevels; }
void SceneBoardGame::CharacterApplyStatus() { GameDirector::Instance().CharacterApplyStatus(); }
void SceneBoardGame::LandBall(BallBase* ball) {
  if (Character* c = Character::Instance(); c && ball) c->StopBall(ball, true);
}

void SceneBoardGame::SetRainbowBalls(int index) { GameBallSession::SetRainbowTimeIndex(index); }

void SceneBoardGame::RegisterBallSpecies(BallSpecies species) { BallSpeciesManager::Instance().RegisterNewBall(species); }

namespace {
// A hint type the game knows, or none.
std::optional<EGuideType> GuideType(int code) {
  // The number is compared with the listed members and never cast to the enum, so a code without a
  // member gives nothing and cannot become an invalid EGuideType.
  for (const auto& [type, name] : EnumInfo<EGuideType>::members)
    if (static_cast<int>(type) == code) return type;
  return std::nullopt;
}
}  // namespace

// An unknown code and a missing GuideController both answer false, so no hint is asked for in
// either case.
bool SceneBoardGame::NeedBrickGuide(int guideType) const {
  GuideController* guides = GuideController::Instance();
  const auto t = GuideType(guideType);
  return guides && t && guides->NeedGuide(*t);
}

// The iron triangle's hint waits on the bus for its trigger; the others open their button hint.
void SceneBoardGame::ShowBrickGuide(int guideType, const std::string& text, eng::Vec3 at) {
  const auto t = GuideType(guideType);
  // The need is checked again here, so a caller may ask for a hint without calling NeedBrickGuide
  // first.
  if (!t || !NeedBrickGuide(guideType)) return;
  if (*t == EGuideType::IronTriangleRotate) {
    GuideTrigger trigger;
    trigger.type = *t;
    trigger.at = at;
    trigger.text = text;
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GUIDE_TRIGGER, trigger);
  } else {
    ButtonGuideDialog::ShowDialog(*t, text, at);
  }
}

// Closes the dialog only. The GuideController is not told, which is left to CompleteBrickGuide.
void SceneBoardGame::CloseBrickGuide(int guideType) {
  if (const auto t = GuideType(guideType)) ButtonGuideDialog::CloseSelf(*t);
}

// Marks the hint complete without asking whether it is still needed; an unknown code or a missing
// controller makes it a no-op.
void SceneBoardGame::CompleteBrickGuide(int guideType) {
  GuideController* guides = GuideController::Instance();
  if (const auto t = GuideType(guideType); guides && t) guides->GuideComplement(*t);
}
