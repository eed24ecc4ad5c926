#pragma once
#include <functional>

// The player's switches, read from storage once when the instance is made. A write that changes a
// switch stores it at once; a write of the present value does nothing.
// The stored key names are crossed on purpose: "game_bgm_on" holds the music switch and
// "game_music_on" the sound-effects switch. Each is on only when its stored int is exactly 1.
class GameOptions {
 public:
  static constexpr const char* MusicOptionKey = "game_bgm_on";
  static constexpr const char* SfxOptionKey = "game_music_on";
  static constexpr const char* VibrationOptionKey = "vibrate_switch";
  // Used while no native notification switch is installed: the same preference the desktop bridge keeps.
  static constexpr const char* LocalNotificationKey = "local_notification_on";

  static GameOptions& Instance();
  // Drops the instance; the next use reads storage again (tests, a restart).
  static void ResetInstance();
  // The native side's notification switch; without one the preference above is used.
  static void SetNotificationBridge(std::function<bool()> isOn, std::function<void(bool)> setOn);

  bool IsMusicOn() const { return isMusicOn; }
  void SetIsMusicOn(bool on);
  bool IsSoundEffectsOn() const { return isSoundEffectsOn; }
  void SetIsSoundEffectsOn(bool on);
  bool IsVibrateOn() const { return _isVibrateOn; }
  void SetIsVibrateOn(bool on);
  bool IsNotificationOn() const { return _isNotificationOn; }
  void SetIsNotificationOn(bool on);

 private:
  GameOptions();

  bool isMusicOn = true;
  bool isSoundEffectsOn = true;
  bool _isVibrateOn = true;
  bool _isNotificationOn = true;
};
