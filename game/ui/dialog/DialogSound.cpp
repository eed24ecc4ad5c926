/*
 * Passes the dialog close sound on to SoundHelper, keeping no state.
 */
#include "game/ui/dialog/DialogSound.h"

#include "game/framework/SoundHelper.h"

void DialogSound::Close() { SoundHelper::DialogClose(); }
