#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/level/LevelData.h"
#include "tests/framework/AudioFixture.h"

namespace {
using Clips = std::vector<std::string>;
class SoundHelperTest : public AudioFixture {};
}  // namespace

TEST_F(SoundHelperTest, ThrottledSoundsPlayOncePerIntervalEachOnItsOwnClock) {
  MakeController();
  struct Case {
    const char* name;
    std::function<void()> play;
    double intervalMs;
    const char* clip;
  };
  const Case cases[] = {
      {"hit", SoundHelper::MonsterHit, 50, "monster_hit"},
      {"zombie death", SoundHelper::NormalMonsterDie, 200, "zombie_die"},
      {"laser", SoundHelper::Laser, 200, "laser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundHelper::Reset();
    double now = 0;  // the very first play, at time 0, is heard
    SoundHelper::clock = [&now] { return now; };
    device->Clear();
    c.play();                          // t = 0: plays
    now = c.intervalMs * 0.6;          // within the interval: dropped
    c.play();
    c.play();
    now = c.intervalMs * 1.2;          // past it: plays
    c.play();
    now = c.intervalMs * 1.2 + c.intervalMs - 1;  // just short of the next interval
    c.play();
    now = c.intervalMs * 2.2;
    c.play();
    EXPECT_EQ(device->sounds(), Clips(3, c.clip));
  }
}

TEST_F(SoundHelperTest, TheThreeThrottlesDoNotHoldEachOther) {
  MakeController();
  SoundHelper::Laser();
  SoundHelper::NormalMonsterDie();
  SoundHelper::MonsterHit();
  nowMs += 60;  // the hit's interval is over, the other two are not
  SoundHelper::Laser();
  SoundHelper::NormalMonsterDie();
  SoundHelper::MonsterHit();
  EXPECT_EQ(device->sounds(), (Clips{"laser", "zombie_die", "monster_hit", "monster_hit"}));
}

TEST_F(SoundHelperTest, AClockThatGoesBackStartsTheCountAgainRatherThanMuting) {
  MakeController();
  nowMs = 90000;
  SoundHelper::MonsterHit();
  nowMs = 10;  // a new engine's clock
  SoundHelper::MonsterHit();
  EXPECT_EQ(device->sounds(), (Clips{"monster_hit", "monster_hit"}));
}

TEST_F(SoundHelperTest, TheEnginesRealTimeDrivesTheThrottlesByDefault) {
  MakeController();
  SoundHelper::Reset();
  SoundHelper::MonsterHit();
  engine->Frame(0.03f);
  SoundHelper::MonsterHit();  // 30 ms later: dropped
  engine->Frame(0.03f);
  SoundHelper::MonsterHit();  // 60 ms after the first
  EXPECT_EQ(device->sounds(), (Clips{"monster_hit", "monster_hit"}));
}

TEST_F(SoundHelperTest, GameStartPlaysTheSecondClipAfterAThirdOfASecondOfGameTime) {
  MakeController();
  LevelData ghosts, zombies;
  zombies.bricks.emplace_back(static_cast<int>(BrickType::Normal), 1, 1, 5);
  ghosts.bricks = zombies.bricks;
  ghosts.bricks.emplace_back(static_cast<int>(BrickType::Ghost), 2, 3, 5);
  struct Case {
    const char* name;
    const LevelData* level;
    const char* second;
  };
  for (const Case& c : {Case{"ghost", &ghosts, "game_star_ghost"}, Case{"zombies", &zombies, "game_start_zombies"}}) {
    SCOPED_TRACE(c.name);
    device->Clear();
    SoundHelper::GameStart(*c.level);
    EXPECT_EQ(device->sounds(), (Clips{"game_start"}));
    engine->RunFrames(12, 0.02f);  // 0.24 s
    EXPECT_EQ(device->sounds(), (Clips{"game_start"}));
    eng::Time::SetTimeScale(0);  // game time held: still waiting
    engine->RunFrames(30, 0.02f);
    EXPECT_EQ(device->sounds(), (Clips{"game_start"}));
    eng::Time::SetTimeScale(1);
    engine->RunFrames(5, 0.02f);
    EXPECT_EQ(device->sounds(), (Clips{"game_start", c.second}));
  }
}

TEST_F(SoundHelperTest, EveryGameMomentPlaysItsClip) {
  MakeController();
  const std::vector<std::pair<std::function<void()>, const char*>> moments = {
      {SoundHelper::Button, "button_click"},
      {SoundHelper::LightStar, "get_star"},
      {[] { SoundHelper::MonsterDie("wood_die"); }, "wood_die"},
      {[] { SoundHelper::GameEnd(true); }, "game_win"},
      {[] { SoundHelper::GameEnd(false); }, "game_lose"},
      {SoundHelper::ConfirmRevive, "confirm_revive"},
      {SoundHelper::BombLineProp, "bomb_line_prop"},
      {SoundHelper::DialogClose, "dialog_close"},
      {[] { SoundHelper::Play("bomb_die"); }, "bomb_die"},
  };
  for (const auto& [play, clip] : moments) {
    device->Clear();
    play();
    EXPECT_EQ(device->sounds(), (Clips{clip}));
  }
  // A name without an entry plays nothing and is no error.
  device->Clear();
  SoundHelper::Play("no_such_clip");
  SoundHelper::Play(nullptr);
  SoundHelper::MonsterDie("");
  EXPECT_TRUE(device->sounds().empty());
}

TEST_F(SoundHelperTest, APressedButtonSoundsOnceAtThePressNotAgainAtItsClick) {
  MakeController();
  SoundHelper::ButtonPress();
  EXPECT_EQ(device->sounds(), (Clips{"button_click"}));
  SoundHelper::Button();  // the click handler of the same press
  EXPECT_EQ(device->sounds(), (Clips{"button_click"}));
  SoundHelper::EndButtonPress();
  SoundHelper::Button();  // a button sound of its own (the back key)
  EXPECT_EQ(device->sounds(), (Clips{"button_click", "button_click"}));
  // A press released off the button: the next click sounds.
  SoundHelper::ButtonPress();
  SoundHelper::EndButtonPress();
  SoundHelper::Button();
  EXPECT_EQ(device->sounds().size(), 4u);
}

TEST_F(SoundHelperTest, WithoutAControllerClipsGoStraightToTheAudioService) {
  SoundHelper::DialogClose();
  SoundHelper::PlayGameBGM();  // music needs the controller: nothing, no crash
  SoundHelper::StopBGM();
  SoundHelper::GameStart();    // the second clip has no host: dropped
  engine->RunFrames(30, 0.02f);
  EXPECT_EQ(device->sounds(), (Clips{"dialog_close", "game_start"}));
  EXPECT_TRUE(MusicOps().empty());
}
