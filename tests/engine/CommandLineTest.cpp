/*
 * Pins down how command-line text turns into options and numbers. The number tests run tables of
 * strings through DecimalNumber, where an empty optional means the text was refused, be it
 * malformed or out of range. The option tests feed argument lists to ArgReader through ReadAll,
 * which steps with Next and asks for a value only where the caller expects one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ArgReader.h"
#include "engine/platform/DecimalNumber.h"

using eng::ArgReader;
using eng::DecimalNumber;

namespace {

TEST(DecimalNumberTest, WholeNumbersAreDigitsWithAnOptionalSign) {
  struct Case {
    const char* text;
    std::optional<long long> want;
  };
  // The range is -1000 to 1000 with both ends meant to count, so "1000" passes while "1001" and
  // "-1001" are refused. The twenty-digit entry does not fit in a long long and must come back
  // empty, not wrapped into some number.
  const Case cases[] = {
      {"0", 0},          {"42", 42},        {"-7", -7},        {"+5", 5},        {"007", 7},
      {"1000", 1000},    {"1001", {}},      {"-1001", {}},     {"", {}},         {"-", {}},
      {"+", {}},         {"+-3", {}},       {"--3", {}},       {"0x10", {}},     {"1e3", {}},
      {"1.0", {}},       {" 5", {}},        {"5 ", {}},        {"12x", {}},      {"inf", {}},
      {"99999999999999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalNumber::Whole(c.text, -1000, 1000), c.want) << "'" << c.text << "'";
  EXPECT_EQ(DecimalNumber::Whole("9007199254740991", 0, 9007199254740991LL), 9007199254740991LL);
  // One above the upper limit is refused, while the line before accepts the limit itself, 2^53 -
  // 1.
  EXPECT_EQ(DecimalNumber::Whole("9007199254740992", 0, 9007199254740991LL), std::nullopt);
}

TEST(DecimalNumberTest, RealNumbersAreDecimalWithFractionAndExponent) {
  struct Case {
    const char* text;
    std::optional<double> want;
  };
  const Case cases[] = {
      {"0", 0.0},      {"-30", -30.0},  {"+12.5", 12.5}, {"0.25", 0.25},  {".5", 0.5},     {"5.", 5.0},
      {"2.5e1", 25.0}, {"1E1", 10.0},   {"-9e+1", -90.0},
      // Too small to hold is zero, not an error: the value is well inside the range.
      {"1e-320", 1e-320}, {"1e-400", 0.0}, {"-1e-999", -0.0},
      {"90.0000001", {}}, {"1e400", {}},  {"0x10", {}},   {"0x1p3", {}},   {"inf", {}},     {"-inf", {}},
      {"nan", {}},     {"", {}},       {".", {}},       {"e5", {}},      {"1e", {}},      {"1e+", {}},
      {" 1", {}},      {"1 ", {}},     {"1,5", {}},     {"--1", {}},     {"+-1", {}},     {"1.2.3", {}},
  };
  for (const Case& c : cases) {
    auto got = DecimalNumber::Real(c.text, -90, 90);
    // Has to be an ASSERT: the comparison below dereferences c.want, which is only valid once both
    // sides are known to hold a value.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << "'" << c.text << "'";
    if (got) {
      // Compares exactly, so 1e-320 must match the compiler's own literal. Since -0.0 == 0.0, the
      // sign of a zero result is not checked.
      EXPECT_EQ(*got, *c.want) << "'" << c.text << "'";
    }
  }
  // Sixty-five ones are about 1.1e64, far inside the limits of 1e300, so only the length of the
  // text can be the reason for refusal.
  EXPECT_EQ(DecimalNumber::Real(std::string(65, '1'), -1e300, 1e300), std::nullopt) << "longer than any option needs";
}

// Collects each argument's name with its value. An empty value can mean two things: the name is
// not in withValue, so Value was not called, or Value found none.
std::vector<std::pair<std::string, std::optional<std::string>>> ReadAll(std::vector<std::string> args,
                                                                        const std::vector<std::string>& withValue) {
  ArgReader r(std::move(args));
  std::vector<std::pair<std::string, std::optional<std::string>>> out;
  while (r.Next()) {
    std::optional<std::string> v;
    // Value may take the following argument as its result, so it is called just for listed names;
    // asking for every option would swallow arguments that stand on their own.
    for (const auto& name : withValue)
      if (r.name() == name) v = r.Value();
    // The name is read after Value, so the reader must still report the option itself even when
    // its value came from the next argument.
    out.emplace_back(r.name(), v);
  }
  return out;
}

TEST(ArgReaderTest, ValuesComeInlineOrNextButNeverFromAnotherOption) {
  using R = std::vector<std::pair<std::string, std::optional<std::string>>>;
  const std::vector<std::string> valued = {"--size", "--aim", "--data-dir"};
  EXPECT_EQ(ReadAll({"--size", "600x900", "--aim=-30", "--headless"}, valued),
            (R{{"--size", "600x900"}, {"--aim", "-30"}, {"--headless", std::nullopt}}));
  // A negative number is a value; "--..." is the next option, so the value is missing.
  EXPECT_EQ(ReadAll({"--aim", "-5", "--data-dir", "--headless"}, valued),
            (R{{"--aim", "-5"}, {"--data-dir", std::nullopt}, {"--headless", std::nullopt}}));
  EXPECT_EQ(ReadAll({"--data-dir="}, valued), (R{{"--data-dir", ""}})) << "an empty inline value is still a value";
  EXPECT_EQ(ReadAll({"--data-dir"}, valued), (R{{"--data-dir", std::nullopt}}));
  // Only options split at '='; a plain argument keeps it.
  EXPECT_EQ(ReadAll({"a=b"}, valued), (R{{"a=b", std::nullopt}}));

  // Value is not called here: the name must already come without "=1", and the inline value must
  // be noticeable without being read.
  ArgReader flag({"--headless=1"});
  ASSERT_TRUE(flag.Next());
  EXPECT_EQ(flag.name(), "--headless");
  EXPECT_TRUE(flag.hasInlineValue()) << "a flag given a value can be refused";
}

}  // namespace
