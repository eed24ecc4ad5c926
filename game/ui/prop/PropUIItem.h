#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/meta/prop/EPropUseState.h"
#include "game/meta/prop/PropModel.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class AppEvent;

// The button of one prop in the bottom bar. Locked (a lock; a press tells the level that opens it),
// ready ("X 3": a press uses one) or to buy ("100" with a coin: a press buys one for 100 coins and
// uses it). While the super aim lasts its button counts down ("09:59") instead.
class PropUIItem : public eng::Component {
 public:
  enum class View { Locked, Use, Buy };
  // What a press came to: the prop was tried (state says how it went), it is locked, or the player
  // could not pay for it.
  struct Press {
    enum class Outcome { Tried, Locked, NoCoins } outcome = Outcome::Tried;
    EPropUseState state = EPropUseState::NotHandler;
  };
  static constexpr int kPrice = 100;
  static constexpr const char* kNoCoinsTip = "Not enough coins";

  // Every prop counts as unlocked (a level file played outside the numbered levels).
  static inline bool everyPropUnlocked = false;
  // Shows a short tip; unset, the game's tips dialog.
  static inline std::function<void(const std::string&)> showTip;

  eng::Button* button = nullptr;
  eng::Image* bg = nullptr;
  eng::RectTransform* ico = nullptr;
  eng::Text* propCount = nullptr;
  eng::Image* coinIco = nullptr;
  eng::GameObject* lockObject = nullptr;
  eng::Text* badge = nullptr;  // the add-ball prop's "+5"
  eng::Color propTextColor[2];  // unlocked, locked
  std::optional<PropModel> model;
  int boundId = 0;
  int SuperAnimEndSeconds = 0;

  static PropUIItem* Create(eng::Transform* parent, eng::Vec2 position);

  // Binds the button to prop `id` and redraws it.
  void InitData(int id);
  View view() const { return view_; }
  // A press in the present state, as the button's click runs it.
  Press OnClick();

  static bool IsLocked(const PropModel* m);
  static std::string LockedTip(int unlockLevel);
  // A press on prop `id`'s button: the tip when it is locked, a purchase when the stock is empty,
  // then the use. Also what the simulator presses for a prop that has no button.
  static Press PressProp(int id);
  // Uses the prop; after Finish one leaves the stock (and the super aim starts its minutes).
  static EPropUseState Prop_Use(int id);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowLocked();
  void ShowUnlocked();
  void OnBallsDown(AppEvent& evt);
  static void Tip(const std::string& text);
  void SetCountText(const std::string& text, bool coin, eng::Color color);

  std::string iconShown_;
  View view_ = View::Locked;
};
