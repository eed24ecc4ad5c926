/*
 * Defines an event as a type tag with a payload of any type, plus a global test flag.
 */
#pragma once
// Stand-in for the event bus until it lands in main; removed at the merge.
#include <any>
#include <functional>
#include <vector>

// Values count up from 0 in the order written, so a name inserted in the middle renumbers those
// after it.
enum class AppEventType : int {
  GoalCollection = 0, PAYMENT_SUCCEED, PAYMENT_FAILED, AD_VIDEO_COUNTDOWN, AD_VIDEO_UPDATE_STATUS, GAME_SCREEN_LEAVE,
  GAME_SCREEN_BACK, CHARACTER_INITED, CHARACTER_HIT_BALL, CHARACTER_BALL_FIRST_DOWN, CHARACTER_BALLS_FALL_DOWN,
  INTERTITIALS_AD_CLOSE, GUIDE_TRIGGER, TRIANGLE_ROTATE, STAR_DRAW_LINE, BACK_HOME, PAUSE_GAME, RESUME_GAME, GO_GAME,
  RESTART_GAME, UPDATE_RATE_STAR, WHERE_OR_NOT_FIRST_CLICKED, GAME_SCORE_CHANGE, USE_PROP, CalculateCombo,
  CHANGE_LANGUAGE, CHANGE_WIDGET_ORDER, SwitchInteractionPanel, MoveStepChanged
};

struct AppEvent {
  AppEventType Type;
  std::any value;
  // T must match the stored type exactly: an int payload read as float throws std::bad_any_cast,
  // and so does an empty value.
  template <class T>
  T GetValue() const { return std::any_cast<T>(value); }
};

struct Reg {
  static inline bool IsTestMode = false;
};
