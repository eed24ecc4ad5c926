/*
 * Drives ConfigController through a replaceable source that hands it JSON text, and reads the
 * result back through its static getters. ExpectValues compares five of those getters with one row
 * of expected values, so each case is just a text and its row. Installing a new source is enough
 * for the next reads to follow the new text.
 */
#include <gtest/gtest.h>

#include <string>

#include "MetaDataFolder.h"

namespace {

struct Expected {
  int verifyIap;
  bool debug, test;
  int interval, intervalEnable;
};

void ExpectValues(const Expected& e) {
  EXPECT_EQ(ConfigController::GetVerifyIapEnabled(), e.verifyIap);
  EXPECT_EQ(ConfigController::IsDebugMode(), e.debug);
  EXPECT_EQ(ConfigController::IsTestMode(), e.test);
  EXPECT_EQ(ConfigController::GetInterstialInterval(), e.interval);
  EXPECT_EQ(ConfigController::GetInterstialIntervalEnable(), e.intervalEnable);
}

class ConfigControllerTest : public MetaDataFolder {};

TEST_F(ConfigControllerTest, WithoutANativeSideEveryValueIsItsDefault) {
  ExpectValues({0, false, false, 60, 1});
  EXPECT_EQ(ConfigController::GetTrigger("verify_iap"), std::nullopt);
}

// Text that is not a JSON object gives every default. Inside an object, a number that doesn't fit
// an int, a null or a non-numeric string reads 0, while "45" reads 45.
TEST_F(ConfigControllerTest, ValuesFromTheConfigurationText) {
  const Expected defaults{0, false, false, 60, 1};
  const std::pair<const char*, Expected> cases[] = {
      {"", defaults},
      {"not json {", defaults},
      {"[1, 2]", defaults},
      {"\"text\"", defaults},
      {R"({"other": 1})", defaults},
      {R"({"verify_iap": 1, "is_debug_mode": 2, "is_automove": 0, "interstial": {"interval": 30}})",
       {1, true, false, 30, 0}},  // a present "interstial" without a member reads 0
      {R"({"is_automove": 1, "interstial": {"interval": "45", "interval_enable": 0}})", {0, false, true, 45, 0}},
      {R"({"verify_iap": "x", "is_debug_mode": -1, "interstial": 5})", {0, false, false, 0, 0}},
      {R"({"verify_iap": 1e30, "is_debug_mode": 1.7, "interstial": {"interval": null}})", {0, true, false, 0, 0}},
  };
  // Starts true so that a source that is never asked fails the first row.
  bool forced = true;
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::string config = text;
    ConfigController::SetConfigSource([&, config](bool force) {
      forced = force;
      return config;
    });
    ExpectValues(expected);
    EXPECT_FALSE(forced);
  }
}

TEST_F(ConfigControllerTest, TriggerGivesTheMemberNode) {
  ConfigController::SetConfigSource([](bool) { return std::string(R"({"interstial": {"interval": 30}})"); });
  auto node = ConfigController::GetTrigger("interstial");
  ASSERT_TRUE(node);
  EXPECT_EQ((*node)["interval"], 30);
  EXPECT_EQ(ConfigController::GetTrigger("missing"), std::nullopt);
}

}  // namespace
