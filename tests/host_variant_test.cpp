/*
 * Pins down how values convert between numbers, text, Booleans and objects, and how host errors,
 * member names and the in-memory stores behave. Conversions return a result holding either a value
 * or an error number, so the tables list both outcomes and the loops check which one came back
 * before reading it. The later tests rely on the same conversions to read back what a property bag
 * kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "morphel/host.h"

namespace morphel::host {
namespace {

struct LongCase {
  Variant in;
  // Not compared when error is nonzero.
  std::int32_t expected;
  std::int32_t error;  // 0: converts
};

TEST(VariantTest, ToLongRoundsHalfToEvenAndChecksRange) {
  // Ties go to the even neighbour, and the range is checked after rounding: -2147483648.5 rounds
  // to -2147483648 and fits, while 2147483647.5 rounds to 2147483648 and overflows. Four hex
  // digits read as a signed 16-bit number, so &HFFFF gives -1. Text that is a number but too
  // large, such as 1e400, overflows; text that is no number is a type mismatch.
  const LongCase cases[] = {
      {Variant(2.5), 2, 0},
      {Variant(3.5), 4, 0},
      {Variant(-2.5), -2, 0},
      {Variant(-3.5), -4, 0},
      {Variant(100.4f), 100, 0},
      {Variant(301.5f), 302, 0},
      {Variant(50.5f), 50, 0},
      {Variant(2147483647.4), 2147483647, 0},
      {Variant(2147483647.5), 0, kOverflow},
      {Variant(-2147483648.5), -2147483648, 0},
      {Variant(-2147483649.0), 0, kOverflow},
      {Variant(std::nan("")), 0, kOverflow},
      {Variant(std::numeric_limits<double>::infinity()), 0, kOverflow},
      {Variant(Boolean::True()), -1, 0},
      {Variant(), 0, 0},
      {Variant(" 12.5 "), 12, 0},
      {Variant("&H8000000F&"), static_cast<std::int32_t>(0x8000000F), 0},
      {Variant("&HFFFF"), -1, 0},
      {Variant("1e3"), 1000, 0},
      {Variant("12,5"), 0, kTypeMismatch},
      {Variant("abc"), 0, kTypeMismatch},
      {Variant(""), 0, kTypeMismatch},
      {Variant("inf"), 0, kTypeMismatch},
      {Variant("1e400"), 0, kOverflow},
  };
  for (const auto& c : cases) {
    auto r = c.in.ToLong();
    if (c.error) {
      ASSERT_FALSE(r.has_value()) << c.in.ToText().value_or("?");
      EXPECT_EQ(r.error().number, c.error) << c.in.ToText().value_or("?");
    } else {
      ASSERT_TRUE(r.has_value()) << c.in.ToText().value_or("?");
      EXPECT_EQ(*r, c.expected) << c.in.ToText().value_or("?");
    }
  }
}

TEST(VariantTest, TextIsPlainShortestDecimal) {
  // Digits are the fewest that identify the value in its own type, so the Single 1.3333334f keeps
  // eight. Negative zero loses its sign, and small or large values are written out without an
  // exponent.
  const std::pair<Variant, const char*> cases[] = {
      {Variant(120.0f), "120"},
      {Variant(-0.0f), "0"},
      {Variant(1.3333334f), "1.3333334"},
      {Variant(0.1), "0.1"},
      {Variant(1e10f), "10000000000"},
      {Variant(-5.25), "-5.25"},
      {Variant(1.5e-7), "0.00000015"},
      {Variant(std::int32_t{-7}), "-7"},
      {Variant(Boolean::True()), "True"},
      {Variant(Boolean::False()), "False"},
      {Variant(), ""},
  };
  for (const auto& [in, text] : cases) EXPECT_EQ(in.ToText().value(), text);
}

TEST(VariantTest, TextReadsBackToTheSameNumber) {
  for (float f : {600.0000179f, 1.0f / 3.0f, 123456.789f, -0.001f, 3.4e38f}) {
    const std::string text = NumberText(f);
    EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    // Compared exactly, with no tolerance: the text must carry enough digits to give back the
    // identical Single.
    EXPECT_EQ(Variant(text).ToSingle().value(), f) << text;
  }
}

TEST(VariantTest, BooleanAndSingleConversions) {
  EXPECT_TRUE(Variant("True").ToBool().value());
  EXPECT_FALSE(Variant(" false ").ToBool().value());
  EXPECT_TRUE(Variant(std::int32_t{2}).ToBool().value());
  EXPECT_EQ(Variant("yes").ToBool().error().number, kTypeMismatch);
  // 1e39 fits a Double but exceeds the largest Single, about 3.4e38.
  EXPECT_EQ(Variant(1e39).ToSingle().error().number, kOverflow);
  EXPECT_EQ(Variant(std::int32_t{1}).ToObject().error().number, kObjectRequired);
  // A null object pointer is still an object value, so its error differs from that of a number.
  EXPECT_EQ(Variant(ObjectPtr{}).ToObject().error().number, kObjectNotSet);
  EXPECT_EQ(Variant::FromBool(true), Variant(Boolean::True()));
}

TEST(HostErrorTest, CarriesNumberStandardTextAndSource) {
  HostError e(kNoSuchMember, "TextBox::TabHeight");
  EXPECT_EQ(e.number(), 438);
  EXPECT_STREQ(e.what(),
               "error 438: Object doesn't support this property or method (TextBox::TabHeight)");
  EXPECT_EQ(StandardMessage(384), "A form can't be moved or sized while minimized or maximized");
}

TEST(NamesTest, ComparedWithoutLetterCase) {
  EXPECT_TRUE(SameName("ScaleWidth", "scalewidth"));
  EXPECT_FALSE(SameName("Left", "Lefts"));
  // Names that compare equal must hash equal, or a hashed lookup would miss them.
  EXPECT_EQ(NameHash{}("TABHEIGHT"), NameHash{}("TabHeight"));
}

TEST(MemoryStoresTest, BagLeavesOutDefaultsAndStoreReadsDefault) {
  MemoryPropertyBag bag;
  // True equals the Integer default -1 despite the different type, so nothing is stored.
  ASSERT_TRUE(
      bag.WriteProperty("ResizeFonts", Variant(Boolean::True()), Variant(std::int16_t{-1})));
  EXPECT_EQ(bag.Find("ResizeFonts"), nullptr);
  ASSERT_TRUE(
      bag.WriteProperty("MaxFormWidth", Variant(std::int32_t{9000}), Variant(std::int16_t{0})));
  // The stored 9000 wins over the default 0, under another letter case.
  EXPECT_EQ(bag.ReadProperty("maxformwidth", Variant(std::int16_t{0}))->ToLong().value(), 9000);

  MemorySettingsStore store;
  EXPECT_EQ(store.GetSetting("App", "Form1", "LastSavedState", "").value(), "");
  ASSERT_TRUE(store.SaveSetting("App", "Form1", "LastSavedState", "1,2,3,4,0"));
  EXPECT_EQ(store.GetSetting("App", "Form1", "LastSavedState", "").value(), "1,2,3,4,0");
}

}  // namespace
}  // namespace morphel::host
