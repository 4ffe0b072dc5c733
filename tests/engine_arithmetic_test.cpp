// The engine's arithmetic as tables: scaled values, parking, percentages, font sizes and the
// column-width list text.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/column_list.h"
#include "morphel/engine/registry.h"

namespace morphel::engine {
namespace {

// The ends of the 32-bit range, 2147483647 and -2147483648, from which the overflow rows are
// built.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ScaleCase {
  std::int32_t value;
  std::int32_t percent;
  std::optional<std::int32_t> expected;  // nullopt: the step fails with Overflow
};

// The product is formed first and then divided by 100: 333 x 150 = 49950, which gives 499.5 and
// then 499. For -333 the result is -499, not -500, so the cut goes toward zero and not downward.
TEST(ScaleValueTest, MultipliesThenTruncatesTowardZero) {
  // Overflow is judged on the product, even where the quotient would fit. 21474836 x 100 =
  // 2147483600 is still in range, 21474837 x 100 = 2147483700 is not, and kMin x -1 is one past
  // kMax.
  const std::vector<ScaleCase> cases = {
      {1000, 150, 1500},
      {333, 150, 499},
      {-333, 150, -499},
      {1000, 100, 1000},
      {0, 150, 0},
      {1000, 0, 0},
      {1000, -50, -500},
      {-1, 99, 0},
      {199, 50, 99},
      {21474836, 100, 21474836},
      {-21474836, 100, -21474836},
      {21474837, 100, std::nullopt},  // product just past the 32-bit range
      {kMax, 2, std::nullopt},
      {kMin, 1, kMin / 100},
      {kMin, -1, std::nullopt},
      {kMax, 1, kMax / 100},
  };
  for (const auto& c : cases) {
    const auto result = ScaleValue(c.value, c.percent);
    if (c.expected) {
      ASSERT_TRUE(result) << c.value << " x " << c.percent;
      EXPECT_EQ(*result, *c.expected) << c.value << " x " << c.percent;
    } else {
      ASSERT_FALSE(result) << c.value << " x " << c.percent;
      EXPECT_EQ(result.error().number, host::kOverflow);
    }
  }
}

// The current position decides about parking, not the value being scaled. A parked control gets
// its scaled value minus 75000, so 1000 at 150 percent becomes 1500 - 75000 = -73500.
TEST(ScaleHorizontalTest, ParksAgainOnlyBelowMinus40000) {
  struct Case {
    std::int32_t value;
    std::int32_t percent;
    // A double, so that -40000.5 counts as below the limit while exactly -40000 does not.
    double current;
    std::optional<std::int32_t> expected;
  };
  const std::vector<Case> cases = {
      {1000, 150, -74000, 1500 - 75000},
      {1000, 150, -40000.5, 1500 - 75000},
      {1000, 150, -40000, 1500},
      {1000, 150, 1000, 1500},
      {kMin / 100 * 100, 100, -50000, std::nullopt},  // parking would pass the range
  };
  for (const auto& c : cases) {
    const auto result = ScaleHorizontal(c.value, c.percent, c.current);
    ASSERT_EQ(result.has_value(), c.expected.has_value()) << c.current;
    if (c.expected) {
      EXPECT_EQ(*result, *c.expected) << c.current;
    }
  }
}

// Adds 75000 to anything below -40000 and leaves the rest alone: -40001 becomes 34999, -40000
// stays. The addition cannot overflow, as it is made only to negative values; kMax passes through
// untouched.
TEST(NormalizeCoordinateTest, BringsParkedPositionsBack) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {-40000, -40000}, {-40001, 34999}, {-75000, 0},          {-74900, 100},
      {100, 100},       {0, 0},          {kMin, kMin + 75000}, {kMax, kMax},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(NormalizeCoordinate(value), expected);
}

// 201/200 gives 100.5 and goes down to 100, while 203/200 gives 101.5 and goes up to 102: halves
// go to the even neighbour. A zero reference and a result beyond 32 bits fail with different
// numbers.
TEST(ReferencePercentTest, RoundsHalfToEven) {
  struct Case {
    float size;
    std::int32_t reference;
    std::optional<std::int32_t> expected;
    // Read only in rows without an expected value.
    std::int32_t error = 0;
  };
  const std::vector<Case> cases = {
      {4000, 4000, 100},
      {201, 200, 100},  // 100.5
      {203, 200, 102},  // 101.5
      {6000, 4000, 150},
      {6016, 4000, 150},  // 150.4
      {0, 4000, 0},
      {-2000, 4000, -50},
      {4000, 0, std::nullopt, host::kDivisionByZero},
      {3e38f, 1, std::nullopt, host::kOverflow},
  };
  for (const auto& c : cases) {
    const auto result = ReferencePercent(c.size, c.reference);
    if (c.expected) {
      ASSERT_TRUE(result) << c.size << " / " << c.reference;
      EXPECT_EQ(*result, *c.expected) << c.size << " / " << c.reference;
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().number, c.error);
    }
  }
}

TEST(FontArithmeticTest, SmallerPercentScalesUnrounded) {
  EXPECT_EQ(MinPercent(120, 150), 120);
  EXPECT_EQ(MinPercent(150, 120), 120);
  EXPECT_EQ(MinPercent(100, 100), 100);
  // The double comparisons hold because the size is multiplied out and not rounded: 10 at 133
  // percent is 13.3. The start value 8.25f is exact in binary.
  EXPECT_DOUBLE_EQ(ScaledFontSize(10, 120), 12.0);
  EXPECT_DOUBLE_EQ(ScaledFontSize(8.25f, 100), 8.25);
  EXPECT_DOUBLE_EQ(ScaledFontSize(10, 133), 13.3);  // not rounded to whole points
  EXPECT_DOUBLE_EQ(ScaledFontSize(10, 0), 0.0);
}

TEST(UnscaleTest, DividesByTheSingleRatio) {
  EXPECT_EQ(*UnscaleRounded(1500, RatioOf(150)), 1000);
  // 1.2 has no exact single form, so the quotient can miss 1000 by a tiny amount; the rounding
  // brings it back to the whole number.
  EXPECT_EQ(*UnscaleRounded(1200, RatioOf(120)), 1000);
  EXPECT_EQ(*UnscaleRounded(50.5, 1), 50);
  EXPECT_EQ(*UnscaleRounded(301.5, 1), 302);
  EXPECT_EQ(UnscaleRounded(100, 0).error().number, host::kDivisionByZero);
  EXPECT_EQ(UnscaleRounded(3e9, 1).error().number, host::kOverflow);
  // Unscale alone keeps the fraction and the wider type. NarrowSingle is the separate step to
  // single precision, and it fails for values a float cannot hold, such as 1e300.
  EXPECT_FLOAT_EQ(*NarrowSingle(*Unscale(12, RatioOf(120))), 10.0f);
  EXPECT_FALSE(NarrowSingle(1e300));
}

// Each entry leaves a trailing comma, and closing the group turns it into a bar: "3000,1000,"
// becomes "3000,1000|". With no trailing comma, closing changes nothing, so a repeated close or an
// empty list adds no stray bar.
TEST(ColumnListTest, WritesPlainDecimalEntriesAndGroupTerminators) {
  std::string list;
  AppendColumnEntry(list, 3000);
  AppendColumnEntry(list, 1000);
  CloseColumnGroup(list);
  AppendColumnEntry(list, -12.5);
  CloseColumnGroup(list);
  CloseColumnGroup(list);  // nothing left to close
  EXPECT_EQ(list, "3000,1000|-12.5|");

  std::string empty;
  CloseColumnGroup(empty);
  EXPECT_EQ(empty, "");
}

TEST(ColumnListTest, SplitsAsTheHostSplits) {
  // The loop ends when Next gives no piece, which is not the same as an empty piece. Testing for
  // empty text would lose the last "" after a closing separator and the single "" of an empty
  // list.
  const auto pieces = [](std::string_view text, char separator) {
    std::vector<std::string> out;
    Pieces split(text, separator);
    for (auto piece = split.Next(); piece; piece = split.Next()) out.emplace_back(*piece);
    return out;
  };
  EXPECT_EQ(pieces("1200,800,800,", ','), (std::vector<std::string>{"1200", "800", "800", ""}));
  EXPECT_EQ(pieces("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(pieces("3000,1000|2000|", '|'), (std::vector<std::string>{"3000,1000", "2000", ""}));
}

// Fractions survive the scaling: 666.5 x 2 is 1333. An empty entry, a missing one and one with
// trailing letters all give no value instead of 0, and the optional argument lets a caller pass on
// the result of Next directly.
TEST(ColumnListTest, EntriesReadBackScaled) {
  EXPECT_DOUBLE_EQ(*ScaledEntry("1200", 1.5), 1800);
  EXPECT_DOUBLE_EQ(*ScaledEntry("666.5", 2), 1333);
  EXPECT_DOUBLE_EQ(*ScaledEntry("-10", 0.5), -5);
  EXPECT_FALSE(ScaledEntry("", 1.5));
  EXPECT_FALSE(ScaledEntry(std::nullopt, 1.5));
  EXPECT_FALSE(ScaledEntry("12x", 1.5));
}

}  // namespace
}  // namespace morphel::engine
