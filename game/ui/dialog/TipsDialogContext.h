/*
 * Carries a tip's message to its dialog, taking the string by value and moving it in.
 */
#pragma once
#include <string>
#include <utility>

#include "game/ui/dialog/DialogContext.h"

class TipsDialogContext : public DialogContext {
 public:
  std::string tipsContext;  // the message

  TipsDialogContext() = default;
  explicit TipsDialogContext(std::string tips) : tipsContext(std::move(tips)) {}
};
