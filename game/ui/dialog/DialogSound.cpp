#include "game/ui/dialog/DialogSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

void DialogSound::Close() {
  eng::Engine* e = eng::Engine::Current();
  if (eng::Audio* audio = e ? e->Get<eng::Audio>() : nullptr) audio->PlaySound(kCloseClip);
}
