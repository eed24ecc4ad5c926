#pragma once
#include "game/ui/dialog/DialogContext.h"

// The level list opens without arguments.
class LevelListDialogContext : public DialogContext {};
