/*
 * Checks the four player switches of GameOptions: their defaults, where each is stored, and when
 * storage is read. Music, sound and the desktop notification switch live in CPlayerPrefs, while
 * vibration lives in KVStorage. The instance keeps what it read when it was made, so tests that
 * change storage behind its back call ResetInstance or Restart before reading again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MetaDataFolder.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/framework/storage/KVStorage.h"

namespace {

class GameOptionsTest : public MetaDataFolder {
 protected:
  GameOptions& opt() { return GameOptions::Instance(); }
};

TEST_F(GameOptionsTest, EverythingIsOnForANewPlayerAndReadingWritesNothing) {
  EXPECT_TRUE(opt().IsMusicOn());
  EXPECT_TRUE(opt().IsSoundEffectsOn());
  EXPECT_TRUE(opt().IsVibrateOn());
  EXPECT_TRUE(opt().IsNotificationOn());
  opt().SetIsMusicOn(true);  // no change: nothing stored
  opt().SetIsSoundEffectsOn(true);
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_bgm_on"));
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_music_on"));
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

// Music is stored under "game_bgm_on" and sound effects under "game_music_on". Swapping the keys
// to match their names would exchange the two settings of existing players.
TEST_F(GameOptionsTest, MusicAndSoundKeysAreCrossedAndSurviveARestart) {
  opt().SetIsMusicOn(false);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(CPlayerPrefs::GetInt("game_bgm_on", -1), 0);
  EXPECT_FALSE(CPlayerPrefs::HasKey("game_music_on"));
  opt().SetIsSoundEffectsOn(false);
  EXPECT_EQ(CPlayerPrefs::GetInt("game_music_on", -1), 0);
  Restart();
  EXPECT_FALSE(opt().IsMusicOn());
  EXPECT_FALSE(opt().IsSoundEffectsOn());
  opt().SetIsMusicOn(true);
  Restart();
  EXPECT_TRUE(opt().IsMusicOn());
  EXPECT_FALSE(opt().IsSoundEffectsOn());
  EXPECT_EQ(CPlayerPrefs::GetInt("game_bgm_on", -1), 1);
}

// Other non-zero values such as 2 or -1 read as off, so this is not the usual test for non-zero.
TEST_F(GameOptionsTest, AnOptionIsOnOnlyWhenItsStoredIntIsExactlyOne) {
  for (int stored : {1, 0, 2, -1, 100}) {
    CPlayerPrefs::SetInt("game_bgm_on", stored);
    CPlayerPrefs::SetInt("game_music_on", stored);
    GameOptions::ResetInstance();
    EXPECT_EQ(opt().IsMusicOn(), stored == 1) << stored;
    EXPECT_EQ(opt().IsSoundEffectsOn(), stored == 1) << stored;
  }
}

TEST_F(GameOptionsTest, StorageIsReadOnceWhenTheOptionsAreMade) {
  EXPECT_TRUE(opt().IsMusicOn());
  CPlayerPrefs::SetInt("game_bgm_on", 0);
  EXPECT_TRUE(opt().IsMusicOn());
  GameOptions::ResetInstance();
  EXPECT_FALSE(opt().IsMusicOn());
}

TEST_F(GameOptionsTest, VibrationLivesInTheKeyValueStorageAndIsFlushed) {
  opt().SetIsVibrateOn(false);
  EXPECT_TRUE(std::filesystem::exists(Path(PrefsFileStore::kEncryptedFileName)));
  // The switch must not also land in the preferences, where a second copy could disagree.
  EXPECT_FALSE(CPlayerPrefs::HasKey("vibrate_switch"));
  Restart();
  EXPECT_FALSE(KVStorage::GetBool("vibrate_switch", true));
  EXPECT_FALSE(opt().IsVibrateOn());
}

TEST_F(GameOptionsTest, NotificationsGoToTheNativeSideWhenThereIsOne) {
  // No native side: the desktop keeps the switch in the preferences.
  opt().SetIsNotificationOn(false);
  Restart();
  EXPECT_FALSE(opt().IsNotificationOn());
  EXPECT_EQ(CPlayerPrefs::GetInt("local_notification_on", -1), 0);

  bool native = true;
  int sets = 0;
  // Once set, the bridge wins over the preferences: the stored 0 from above is ignored and the
  // getter's true is reported.
  GameOptions::SetNotificationBridge([&] { return native; }, [&](bool on) {
    native = on;
    ++sets;
  });
  GameOptions::ResetInstance();
  EXPECT_TRUE(opt().IsNotificationOn());  // whatever the native side answers
  opt().SetIsNotificationOn(true);
  // Setting the value it already has does not reach the native side; only the real change below
  // counts.
  EXPECT_EQ(sets, 0);
  opt().SetIsNotificationOn(false);
  EXPECT_EQ(sets, 1);
  EXPECT_FALSE(native);
}

}  // namespace
