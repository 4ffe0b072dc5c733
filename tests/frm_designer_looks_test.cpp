// The toolkit-free half of a form's looks: which row draws a designer family, the stretch that
// evens letter widths, and colours as the file writes them.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "morphel/frm/designer_looks.h"

namespace morphel::frm {
namespace {

// A family matches on its whole name, trimmed of outer spaces: "MS Sans" finds no row although "MS
// Sans Serif" has one. An unknown or empty name gives nullptr.
TEST(FrmDesignerLooks, FamiliesAreFoundByAnyNameInAnyCaseOfAsciiLetters) {
  struct Case {
    std::string_view name;
    std::string_view first_stand_in;  // empty: no row
  };
  const Case cases[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"  ms sans serif ", "Liberation Sans"},
      {"HELV", "Liberation Sans"},
      {"Courier", "Liberation Mono"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"宋体", "AR PL UMing CN"},
      {"Zapfino", ""},
      {"", ""},
      {"MS Sans", ""},
  };
  for (const Case& c : cases) {
    const DesignerFamily* family = FindDesignerFamily(c.name);
    if (c.first_stand_in.empty()) {
      EXPECT_EQ(family, nullptr) << c.name;
    } else {
      ASSERT_NE(family, nullptr) << c.name;
      EXPECT_EQ(SplitNames(family->stand_ins).front(), c.first_stand_in) << c.name;
    }
  }
  // The empty part between two bars counts, so "a|b||c" splits into a, b, an empty name and c.
  EXPECT_EQ(SplitNames("a|b||c").size(), 4u);
  EXPECT_EQ(SplitNames("a").size(), 1u);
}

TEST(FrmDesignerLooks, StretchAimsJustUnderTheOriginalsLetterWidth) {
  struct Case {
    double measured, letter_ems;
    int stretch;
  };
  // The stretch is 97 % of letter_ems over measured: 0.5647 * 0.97 / 0.60 = 0.913 gives 91.
  // Results are held between 50 and 200 (0.6 * 0.97 / 0.2 would be 291), and a zero on either side
  // gives the neutral 100.
  const Case cases[] = {
      {0.5647, 0.5647, 97},  // under the original; only a near miss of 100 rounds to it
      {0.60, 0.5647, 91},   {0.5647 * 0.97, 0.5647, 100},
      {0.2, 0.6, 200},      {2.0, 0.6, 50},
      {0, 0.6, 100},        {0.5, 0, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StretchFor(c.measured, c.letter_ems), c.stretch) << c.measured;
  }
}

TEST(FrmDesignerLooks, ColorsAreOwnColoursOrSystemOnes) {
  struct Case {
    double number;
    std::optional<int> system;
    int red, green, blue;
    bool valid = true;
  };
  // An own colour keeps red in its lowest byte, so 0x00FF8040 has red 0x40 and blue 0xFF. With the
  // top bit set the low byte is a system index, of which 24 is the last accepted. The signed
  // -2147483633 plus 2^32 is 0x8000000F, index 15.
  const Case cases[] = {
      {0x00FF8040, std::nullopt, 0x40, 0x80, 0xFF},
      {0, std::nullopt, 0, 0, 0},
      {static_cast<double>(0x8000000F), 15, 0, 0, 0},
      {-2147483633.0, 15, 0, 0, 0},  // &H8000000F& as a signed Long
      {static_cast<double>(0x80000018), 24, 0, 0, 0},
      {static_cast<double>(0x80000019), std::nullopt, 0, 0, 0, false},
      {static_cast<double>(0x01000000), std::nullopt, 0, 0, 0, false},
      {1e300, std::nullopt, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto color = DesignerColorOf(c.number);
    ASSERT_EQ(color.has_value(), c.valid) << c.number;
    // Rows expected to be refused end here, as there is no colour to dereference.
    if (!color) continue;
    EXPECT_EQ(color->system, c.system) << c.number;
    EXPECT_EQ(color->red, c.red);
    EXPECT_EQ(color->green, c.green);
    EXPECT_EQ(color->blue, c.blue);
  }
}

}  // namespace
}  // namespace morphel::frm
