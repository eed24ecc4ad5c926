#pragma once
#include "game/ui/dialog/DialogContext.h"

// The settings open without arguments.
class SettingDialogContext : public DialogContext {};
