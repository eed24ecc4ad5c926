#include "game/ui/dialogs/GameDialogSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace {
void Play(const char* clip) {
  eng::Engine* e = eng::Engine::Current();
  if (eng::Audio* audio = e ? e->Get<eng::Audio>() : nullptr) audio->PlaySound(clip);
}
}  // namespace

void GameDialogSounds::Button() { Play(kButtonClip); }
void GameDialogSounds::ConfirmRevive() { Play(kConfirmReviveClip); }
void GameDialogSounds::GameEnd(bool win) { Play(win ? kGameWinClip : kGameLoseClip); }
