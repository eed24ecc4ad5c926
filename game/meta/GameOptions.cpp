/*
 * Keeps four switches in memory after one read at construction; each setter compares with that
 * copy, updates it and writes the change through. Music and sound effects are stored as preference
 * ints, vibration in KVStorage, and notifications through the bridge or, without one, as a
 * preference. The bridge lives outside the instance and outlasts ResetInstance, but its state is
 * read only if it is installed before the instance is made.
 */
#include "game/meta/GameOptions.h"

#include <memory>

#include "game/framework/storage/CPlayerPrefs.h"
#include "game/framework/storage/KVStorage.h"

namespace {

std::unique_ptr<GameOptions>& Slot() {
  static std::unique_ptr<GameOptions> instance;
  return instance;
}

std::function<bool()>& NotificationGetter() {
  static std::function<bool()> get;
  return get;
}

std::function<void(bool)>& NotificationSetter() {
  static std::function<void(bool)> set;
  return set;
}

// A missing key reads as 1, so the switch starts on; a stored 2 counts as off.
bool StoredSwitch(const char* key) { return CPlayerPrefs::GetInt(key, 1) == 1; }

void StoreSwitch(const char* key, bool on) {
  CPlayerPrefs::SetInt(key, on ? 1 : 0);
  CPlayerPrefs::Save();
}

}  // namespace

GameOptions& GameOptions::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new GameOptions());
  return *slot;
}

void GameOptions::ResetInstance() { Slot().reset(); }

void GameOptions::SetNotificationBridge(std::function<bool()> isOn, std::function<void(bool)> setOn) {
  NotificationGetter() = std::move(isOn);
  NotificationSetter() = std::move(setOn);
}

GameOptions::GameOptions()
    : isMusicOn(StoredSwitch(MusicOptionKey)),
      isSoundEffectsOn(StoredSwitch(SfxOptionKey)),
      _isVibrateOn(KVStorage::GetBool(VibrationOptionKey, true)),
      _isNotificationOn(NotificationGetter() ? NotificationGetter()()
                                             : CPlayerPrefs::GetBool(LocalNotificationKey, true)) {}

void GameOptions::SetIsMusicOn(bool on) {
  if (on == isMusicOn) return;
  isMusicOn = on;
  StoreSwitch(MusicOptionKey, on);
}

void GameOptions::SetIsSoundEffectsOn(bool on) {
  if (on == isSoundEffectsOn) return;
  isSoundEffectsOn = on;
  StoreSwitch(SfxOptionKey, on);
}

void GameOptions::SetIsVibrateOn(bool on) {
  if (on == _isVibrateOn) return;
  _isVibrateOn = on;
  KVStorage::SetBool(VibrationOptionKey, on);
  KVStorage::Flush();
}

void GameOptions::SetIsNotificationOn(bool on) {
  if (on == _isNotificationOn) return;
  _isNotificationOn = on;
  if (NotificationSetter()) {
    // With a bridge the preference is left untouched, so the two can hold different values.
    NotificationSetter()(on);
  } else {
    CPlayerPrefs::SetBool(LocalNotificationKey, on);
    CPlayerPrefs::Save();
  }
}
