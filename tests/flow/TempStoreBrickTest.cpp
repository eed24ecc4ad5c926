/*
 * Checks the JSON form of a single stored brick in both directions. A brick on a real board is
 * written as five integers and read back, then malformed records are parsed to see that each is
 * refused with a reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/flow/memento/TempStoreBrick.h"
#include "tests/board/BoardFixture.h"

namespace {

using TempStoreBrickTest = BoardTest;

TEST_F(TempStoreBrickTest, ALiveBrickIsWrittenAsItsFiveIntegersAndReadsBack) {
  Start({Entry(BrickType::Iron, 4, 7, 12, BrickColor::Green)});
  // Iron is stored as 3 and Green as 2, so renumbering either enumerator would change the meaning
  // of stored records.
  const nlohmann::json j = TempStoreBrick::ParseToJson(*At(4, 7));
  EXPECT_EQ(j, nlohmann::json::parse(R"({"x":4,"y":7,"life":12,"type":3,"color":2})"));
  auto back = TempStoreBrick::Parse(j);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, (TempStoreBrick{4, 7, 12, 3, 2}));
  // Extremes of int survive the trip.
  TempStoreBrick edge{-2147483647 - 1, 2147483647, -5, 0, 6};
  // Going through dump() and parse() tests the written text too, not just the object in memory.
  // Parse accepts the life of -5 here: it checks that values fit an int, not that they make sense
  // for a brick.
  EXPECT_EQ(TempStoreBrick::Parse(nlohmann::json::parse(TempStoreBrick::ToJson(edge).dump())), edge);
}

TEST_F(TempStoreBrickTest, RecordsThatAreNotFiveIntegersAreRefusedWithAReason) {
  const char* bad[] = {
      R"([1,2,3,4,5])",
      R"({"x":1,"y":2,"life":3,"type":4})",
      R"({"x":1,"y":2,"life":3,"type":4,"color":"Green"})",
      R"({"x":1.5,"y":2,"life":3,"type":4,"color":1})",
      R"({"x":1,"y":2,"life":2147483648,"type":4,"color":1})",
      R"({"x":1,"y":-2147483649,"life":3,"type":4,"color":1})",
      R"({"x":1,"y":2,"life":3,"type":4,"color":1,"z":0})",
      R"({"x":null,"y":2,"life":3,"type":4,"color":1})",
  };
  // Every text is valid JSON, so the refusal comes from TempStoreBrick::Parse. The two large
  // numbers lie just one outside the int range.
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(TempStoreBrick::Parse(nlohmann::json::parse(text), &why).has_value()) << text;
    EXPECT_FALSE(why.empty()) << text;
    EXPECT_EQ(why.find('\n'), std::string::npos) << text;
  }
}

}  // namespace
