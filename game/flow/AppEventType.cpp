/*
 * Turns an event code into printable text by using the code as an index into a fixed table of
 * literals.
 */
#include "game/flow/AppEventType.h"

const char* AppEventTypeName(AppEventType type) {
  // Entries must stay in code order: TRIANGLE_ROTATE is code 13 and sits in slot 13. A missing
  // literal would leave a null last slot.
  static const char* const kNames[kAppEventTypeCount] = {
      "GoalCollection", "PAYMENT_SUCCEED", "PAYMENT_FAILED", "AD_VIDEO_COUNTDOWN",
      "AD_VIDEO_UPDATE_STATUS", "GAME_SCREEN_LEAVE", "GAME_SCREEN_BACK", "CHARACTER_INITED",
      "CHARACTER_HIT_BALL", "CHARACTER_BALL_FIRST_DOWN", "CHARACTER_BALLS_FALL_DOWN",
      "INTERTITIALS_AD_CLOSE", "GUIDE_TRIGGER", "TRIANGLE_ROTATE", "STAR_DRAW_LINE", "BACK_HOME",
      "PAUSE_GAME", "RESUME_GAME", "GO_GAME", "RESTART_GAME", "UPDATE_RATE_STAR",
      "WHERE_OR_NOT_FIRST_CLICKED", "GAME_SCORE_CHANGE", "USE_PROP", "CalculateCombo",
      "CHANGE_LANGUAGE", "CHANGE_WIDGET_ORDER", "SwitchInteractionPanel", "MoveStepChanged"};
  int i = static_cast<int>(type);
  return (i >= 0 && i < kAppEventTypeCount) ? kNames[i] : "?";
}
