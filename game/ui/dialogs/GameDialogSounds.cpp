/*
 * Passes the dialogs' sound requests straight to SoundHelper, including GameEnd's win flag.
 */
#include "game/ui/dialogs/GameDialogSounds.h"

#include "game/framework/SoundHelper.h"

void GameDialogSounds::Button() { SoundHelper::Button(); }
void GameDialogSounds::ConfirmRevive() { SoundHelper::ConfirmRevive(); }
void GameDialogSounds::GameEnd(bool win) { SoundHelper::GameEnd(win); }
