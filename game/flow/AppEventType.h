#pragma once
#include <cstdint>

// Every kind of application event on the bus. The numbering is fixed: other code and saved
// recordings refer to the codes.
enum class AppEventType : std::int32_t {
  GoalCollection = 0,
  PAYMENT_SUCCEED = 1,
  PAYMENT_FAILED = 2,
  AD_VIDEO_COUNTDOWN = 3,
  AD_VIDEO_UPDATE_STATUS = 4,
  GAME_SCREEN_LEAVE = 5,
  GAME_SCREEN_BACK = 6,
  CHARACTER_INITED = 7,
  CHARACTER_HIT_BALL = 8,
  CHARACTER_BALL_FIRST_DOWN = 9,
  CHARACTER_BALLS_FALL_DOWN = 10,
  INTERTITIALS_AD_CLOSE = 11,
  GUIDE_TRIGGER = 12,
  TRIANGLE_ROTATE = 13,
  STAR_DRAW_LINE = 14,
  BACK_HOME = 15,
  PAUSE_GAME = 16,
  RESUME_GAME = 17,
  GO_GAME = 18,
  RESTART_GAME = 19,
  UPDATE_RATE_STAR = 20,
  WHERE_OR_NOT_FIRST_CLICKED = 21,
  GAME_SCORE_CHANGE = 22,
  USE_PROP = 23,
  CalculateCombo = 24,
  CHANGE_LANGUAGE = 25,
  CHANGE_WIDGET_ORDER = 26,
  SwitchInteractionPanel = 27,
  MoveStepChanged = 28,
};

inline constexpr int kAppEventTypeCount = 29;

// Member name of a kind, for logs; "?" for a code outside the enumeration.
const char* AppEventTypeName(AppEventType type);
