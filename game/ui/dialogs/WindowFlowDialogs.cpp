/*
 * Fills the static callback slots of the flow, the revive offer, the HUD and the bottom panel with
 * lambdas that open the matching dialog. Install assigns the slots and Uninstall empties them. The
 * lambdas capture nothing, so whatever a dialog needs, including the actions it runs on start,
 * accept or decline, arrives as an argument of the call.
 */
#include "game/ui/dialogs/WindowFlowDialogs.h"

#include <cstdio>

#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/flow/FlowDialogs.h"
#include "game/flow/ReviveOffer.h"
#include "game/ui/GameHud.h"
#include "game/ui/GamePanelBottom.h"
#include "game/ui/dialogs/GameDialogs.h"

void WindowFlowDialogs::Install() {
  // One case runs per call, so moving onStart in each branch is fine. A bonus level is handed over
  // whole, the other kinds as goals with their colours.
  FlowDialogs::levelStart = [](LevelType type, const LevelData& level, FlowDialogs::Action onStart) {
    switch (type) {
      case LevelType::Bonus: GameDialogs::ShowBonusLevel(level, std::move(onStart)); break;
      case LevelType::Special:
        GameDialogs::ShowSpecialLevel(level.levelGoals, std::move(onStart), LevelDataUtils::GoalColors(level));
        break;
      default: GameDialogs::ShowLevelGoal(level.levelGoals, std::move(onStart), LevelDataUtils::GoalColors(level)); break;
    }
  };
  FlowDialogs::bonusTip = [](FlowDialogs::Action onClosed) { GameDialogs::ShowBonusLevelTip(std::move(onClosed)); };
  // The star count matters for a win; a loss drops it.
  FlowDialogs::levelEnd = [](bool win, int stars) {
    if (win)
      GameDialogs::ShowLevelWon(stars);
    else
      GameDialogs::ShowGameEnd(false);
  };
  FlowDialogs::modeEnd = [](const FlowDialogs::ModeEnd& end) { GameDialogs::ShowModeEnd(end); };
  FlowDialogs::nextChallenge = [](int stage) { GameDialogs::ShowNextChallenge(stage); };
  // A level that cannot be played: say so, keep the reason in the log, and go back home.
  FlowDialogs::levelRefused = [](const std::string& reason) {
    std::fprintf(stderr, "brickball: %s\n", reason.c_str());
    // The event goes out before the tip is opened, and the tip leaves out the reason, which goes
    // to stderr.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::BACK_HOME);
    GameDialogs::ShowTips("This level is not available");
  };
  FlowDialogs::saveFailed = [](const std::string& notice) { GameDialogs::ShowTips(notice); };
  ReviveOffer::answer = [](const ReviveOffer::Offer& offer) {
    if (offer.bonus)
      GameDialogs::ShowBonusRevive(offer.accept, offer.decline);
    else
      GameDialogs::ShowRevive(offer.reviveTimes, offer.accept, offer.decline);
  };
  GameHud::pauseDialog = [] { GameDialogs::ShowPause(); };
  GamePanelBottom::showTip = [](const std::string& text) { GameDialogs::ShowTips(text); };
}

void WindowFlowDialogs::Uninstall() {
  // Reset stands for the FlowDialogs slots; the other three are cleared by hand, so a slot added
  // to Install on another class needs its own line here.
  FlowDialogs::Reset();
  ReviveOffer::answer = nullptr;
  GameHud::pauseDialog = nullptr;
  GamePanelBottom::showTip = nullptr;
}
