#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "game/framework/MonoSingleton.h"
#include "game/meta/guide/EGuideType.h"
#include "game/meta/guide/GuideBase.h"

namespace eng {
class Transform;
}
class OperateGuide;

// Owns the one-time hints of the game screen: at its creation every hint not yet finished gets its
// pending guide, which waits for its trigger; finishing a hint stores it for good and drops its guide.
// One per game scene. Hints open and close without drawing a random number or taking a press, so
// they never change a game.
class GuideController : public MonoSingleton<GuideController> {
 public:
  static constexpr const char* kFinishPrefix = "guide_finish_";
  static constexpr const char* kChangeBallText = "Tap the cannon to switch the colour of the ball.";
  // Hints that belong to level numbers (aiming, the colour switch, the props) are raised only while
  // this is set; a level played from a file has no number of its own.
  static inline bool numberedLevelHints = true;

  static std::string FinishKey(EGuideType t);
  // Where the aiming overlay goes (the game panel); set by the scene.
  eng::Transform* operateParent = nullptr;

  // The hint has not been finished yet.
  bool NeedGuide(EGuideType t) const;
  // Marks the hint finished (saved at once) and drops its pending guide.
  void GuideComplement(EGuideType t);
  // The aiming overlay on the game panel; hidden for good once the player starts aiming.
  void ShowOperateGuide();
  OperateGuide* Operate() const { return operate_.get(); }
  // Takes every hint off the screen without finishing it (a new game, the way home).
  void HideAll();
  // A hint has opened: the simulator prints a line for it.
  static void Opened(EGuideType t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLeaveGame(class AppEvent& evt);
  std::map<EGuideType, std::unique_ptr<GuideBase>> type2Guide;
  eng::Weak<OperateGuide> operate_;
};
