#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/cannon/BallSpecies.h"
#include "game/cannon/CharacterMemento.h"
#include "game/cannon/ECharacterState.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/flow/GameModeTypes.h"
#include "game/flow/memento/IMementoObject.h"

class BallBase;
class CInput;
class UnitStatusBar;

struct CharacterData {
  int addBall = 0;
};

// The cannon: aims, fires the volley, takes the balls back and ends the turn once per volley.
class Character : public eng::Component, public IMementoObject {
 public:
  static Character* Instance() { return instance_; }
  static constexpr float kFireInterval = 0.052f;
  static constexpr int betaCollisionCount = 5;
  static constexpr float kBoardSettleLimit = 2.0f;  // seconds the cannon waits for the board's step down
  // Called when a shot is accepted, after CHARACTER_HIT_BALL: the snapshot store photographs the
  // cannon and the board here.
  static inline std::function<void(Character*)> onShotSnapshot;
  // Whether the board is still moving its bricks (a turn-end step down): the cannon becomes ready
  // only after that, since a path planned earlier would run through bricks that are still arriving.
  // Unset, the board's bricks are asked.
  static inline std::function<bool()> isBoardMoving;

  // One drawn piece of the aiming line; `end` is the contact, `drawEnd` the tiled length.
  struct LineSegment {
    eng::Vec2 start{}, end{}, drawEnd{};
    int tiles = 0;
    bool visible = false;
  };
  struct LineDot {
    eng::Vec2 position{};
    bool visible = false;
  };
  struct PreviewBall {
    BallSpecies species = BallSpecies::Common;
    BrickColor color = BrickColor::None;
  };

  CInput* input = nullptr;
  eng::Transform* ballParent = nullptr;
  eng::Transform* pushPoint = nullptr;  // the barrel; its up axis shows the aim
  CharacterData characterData;
  float moveXSpeed = 1;
  float lineScale = 2;
  int LineRayLayer = 0;
  int LineCollisionCount = 1;
  bool betaKeyHeld = false;  // left shift, fed by the input each frame
  bool changeBallBarVisible = false;
  std::vector<BallBase*> work_Ball;
  std::optional<eng::Vec2> RecyclingPoint;
  eng::Vec2 lastRecyclingPoint{};
  int ballCount = 0;
  int maxLife = 0, currentLife = 0;
  // The life each game starts with; 0 for the usual: the mode's own (a challenge level's), else
  // unlimited (the largest int, the bar hidden), or kTestModeLife in test mode, where the life bar
  // shows and a monster's bombs can end a game.
  int startLife = 0;
  static constexpr int kTestModeLife = 20;
  UnitStatusBar* unitStatusBar = nullptr;
  LevelDataPtr levelData;
  // The "X 12" under the cannon: the balls not yet fired or already home.
  const std::string& BallCountText() const;
  std::vector<LineSegment> lines;
  std::vector<LineDot> points;
  std::vector<PreviewBall> previews{2};
  float translateProgress = -1;  // colour swap animation, 0..1 while running

  void StartNewGame(LevelDataPtr level);
  void NextTurn();
  // Redraws the coming balls (colour and species) from the colour session and the species queue.
  void RefreshBall();
  void Clear();
  void Revive();

  void DrawLine(eng::Vec2 pointerScreen);
  void StopDrawLine();
  void ResetLineToStart();
  void ManualHit(eng::Vec2 pointerScreen);
  void Hit(eng::Vec2 pointerScreen, BrickColor color);

  void RecyclingBall(BallBase* ball);
  void StopBall(BallBase* ball, bool move);
  void TurnBackBall(BallBase* ball);
  void RecyclingFirstBall(BallBase* ball);

  void JumpToNextTurn();
  void StopAllBall();

  void AddBallToOffline(int count, bool useEffect);
  // Balls the board gives (an add-ball badge): a withdrawn shot takes back those it won.
  void AddBallFromBoard(int count);
  int BoardBalls() const { return boardBalls_; }
  void RemoveBallByOffline(int count);
  BallBase* GetBall();
  BallBase* AddTempBallToWork(BallSpecies species);
  void UpBallSpeed(float rate);
  void HandleAbnormalColliderBall();

  void ReduceLife(int life) { currentLife -= life; }
  bool CheckLeftLife() const { return currentLife > 0; }
  void ApplyStatusUI();
  // The life a new game starts with.
  int StartLife() const;

  void TranslateBalls();
  bool IsWorkingStatus() const { return m_state == ECharacterState::Hit || m_state == ECharacterState::WaitTurn; }
  bool Moving() const { return moving; }
  ECharacterState State() const { return m_state; }

  std::shared_ptr<MementoBase> CreateMemento() override;
  // Puts the cannon back as it was at the shot and recalls every ball; the volley then ends without
  // a turn (its turn end carries Interrupt), so the same turn is played again.
  void ReturnMemento(const MementoBase& memento) override;
  // The volley in flight was withdrawn: its turn end is not a turn.
  bool Withdrawn() const { return withdrawn_; }

  // The firing direction for a pointer on the screen (zero when the pointer sits on the cannon).
  eng::Vec2 AimDirection(eng::Vec2 pointerScreen) const;
  eng::Vec2 Position() const { return transform()->position(); }
  // The nearest line contact, passing through bricks that balls pass through.
  static std::optional<eng::RaycastHit2D> GetTargetHit(eng::Vec2 ori, float r, eng::Vec2 dir, eng::GameObject* firstIgobj);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;

 private:
  eng::Routine HitRoutine(BrickColor color, eng::Vec2 dir);
  eng::Routine SlideRoutine(float toX, float duration);
  eng::Routine BarrelRoutine(float from, float duration);
  eng::Routine RecallRoutine(float delay);
  eng::Routine TranslateRoutine();
  bool RecyclingStateBall(BallBase* ball);
  void AddToWork(BallBase* ball);
  bool RemoveFromWork(BallBase* ball);
  void ClearWork();
  void TryEndVolley();
  void MoveToRecyclingPoint();
  void SetBallStopState();
  void RandomDelayRecycleBall();
  void RefreshCountText(int shown);
  // Formatted when read: a large volley lands a ball every physics step.
  int shownBallCount_ = 0;
  mutable int formattedBallCount_ = -1;
  mutable std::string ballCountText_;
  void SetX(float x);
  bool GameRunning() const;
  static bool BoardMoving();

  static inline Character* instance_ = nullptr;
  ECharacterState m_state = ECharacterState::None;
  bool moving = false;
  bool volleyOpen = false;  // a volley was fired and its turn end is still due
  bool withdrawn_ = false;
  int boardBalls_ = 0;
  eng::RoutineHandle hitRoutine, moveTween, barrelRoutine, recallRoutine, translateRoutine;
};
