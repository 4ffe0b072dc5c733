// The placement plan without a runtime: the Tag's keywords as exclusions, and the values each
// route writes for a record, the two percentages and what was read of the control.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/placement_plan.h"

namespace morphel::engine {
namespace {

using Ints = std::optional<std::int32_t>;

// The keywords an exclusion set holds, by name.
std::vector<std::string> Names(const Exclusions& e) {
  // The order of this table fixes the order of the names returned, whatever their order in the
  // Tag, so an expected list must follow it: "ex_top ex_left" would give left before top. A flag
  // left out of the table would go untested here.
  const std::vector<std::pair<bool, std::string>> flags = {
      {e.all, "all"},     {e.left, "left"}, {e.top, "top"},        {e.height, "height"},
      {e.width, "width"}, {e.font, "font"}, {e.x1, "x1"},          {e.y1, "y1"},
      {e.x2, "x2"},       {e.y2, "y2"},     {e.columns, "columns"}};
  std::vector<std::string> names;
  for (const auto& [set, name] : flags) {
    if (set) names.push_back(name);
  }
  return names;
}

// Keywords are found as plain substrings: "flex_allowed" holds "ex_all" from its third letter on,
// and "ex_heightex_width" holds two keywords with no separator between them.
TEST(ExclusionsTest, KeywordsCountInAnyCaseAnywhere) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"hello world", {}},
      {"EX_ALL", {"all"}},
      {"flex_allowed", {"all"}},  // inside a longer word
      {"ex_heightex_width", {"height", "width"}},
      {"Ex_Left;ex_TOP", {"left", "top"}},
      {"ex_font ex_columns", {"font", "columns"}},
      {"ex_x1ex_y1 ex_x2,ex_y2", {"x1", "y1", "x2", "y2"}},
      {"ex_lef ex_widt", {}},  // cut short: no keyword
  };
  for (const auto& [tag, expected] : cases) EXPECT_EQ(Names(ReadExclusions(tag)), expected) << tag;
}

// Builds the part of the input that comes from the control rather than from its record. The
// exclusions go through the real ReadExclusions, so the plan cases depend on keyword parsing too.
// An empty left or x2 stands for a property that could not be read.
Reading Read(Route route, std::optional<double> left, std::string_view tag = "",
             std::optional<double> x2 = std::nullopt) {
  Reading reading;
  reading.route = route;
  reading.exclusions = ReadExclusions(tag);
  reading.left = left;
  reading.x2 = x2;
  return reading;
}

// The values all differ, so a plan that took a size from the wrong field would show. Width and
// ButtonWidth are odd so that 150 percent lands on a half: 333 gives 499.5 and 345 gives 517.5,
// and the expected 499 and 517 show that the fraction is cut off, not rounded.
ControlRecord Reference() {
  ControlRecord r;
  r.Left = 1000;
  r.Top = 500;
  r.Width = 333;
  r.Height = 300;
  r.FontSize = 10;
  r.TitleFontSize = 8;
  r.DayFontSize = 9;
  r.GridFontSize = 11;
  r.HeadFontSize = 12;
  r.TabHeight = 400;
  r.ButtonHeight = 330;
  r.ButtonWidth = 345;
  return r;
}

// Cases fill this by position, so adding or moving a field shifts the initialisers of the whole
// table. An empty optional means that the plan must leave the property unwritten, which is not the
// same as a zero.
struct PlanCase {
  std::string what;
  Reading reading;
  std::int32_t width_percent;
  std::int32_t height_percent;
  bool resize_fonts;
  Ints left, top, width, height;
  // Needs one entry for each element of plan.fonts, because the check loop indexes this list by
  // the plan's size; a shorter list would be read past its end.
  std::vector<std::optional<double>> fonts;  // Font, TitleFont, DayFont, GridFont, HeadFont
  Ints tab_height, button_height, button_width;
  bool columns;
};

// The parked case scales first and shifts afterwards: the record's 1000 at 150 percent is 1500,
// and less 75000 that is -73500. The Left read from the control, -74000, marks it as parked but is
// not itself scaled.
TEST(PlanPlacementTest, EachRouteWritesWhatItsExclusionsLeave) {
  const std::optional<double> none;
  const std::vector<std::optional<double>> no_fonts(5);
  const std::vector<PlanCase> cases = {
      {"untagged at 150 x 120, fonts by the smaller percentage",
       Read(Route::ThreeMoves, 1000.0),
       150,
       120,
       true,
       1500,
       600,
       499,
       360,
       {12.0, 9.6, 10.8, 13.2, 14.4},
       480,
       396,
       517,
       true},
      {"fonts off: tab and button sizes still follow", Read(Route::ThreeMoves, 1000.0), 150, 120,
       false, 1500, 600, 499, 360, no_fonts, 480, 396, 517, true},
      {"a parked control is parked again", Read(Route::OneMove, -74000.0), 150, 100, false,
       1500 - 75000, 500, 499, 300, no_fonts, 400, 330, 517, true},
      {"an unreadable Left moves the control to 0 all the same",
       Read(Route::PositionMove, std::nullopt), 100, 100, false, 0, 500, 333, 300, no_fonts, 400,
       330, 345, true},
      {"tagged, no keyword: Font and HeadFont only, no TabHeight",
       Read(Route::Properties, 1000.0),
       100,
       100,
       true,
       1000,
       500,
       333,
       300,
       {10.0, none, none, none, 12.0},
       std::nullopt,
       330,
       345,
       true},
      {"ex_left keeps Left only", Read(Route::Properties, 1000.0, "ex_left"), 200, 200, false,
       std::nullopt, 1000, 666, 600, no_fonts, std::nullopt, 660, 690, true},
      {"ex_height ex_width keep the size and the button size",
       Read(Route::Properties, 1000.0, "ex_height ex_width"), 200, 200, false, 2000, 1000,
       std::nullopt, std::nullopt, no_fonts, std::nullopt, std::nullopt, std::nullopt, true},
      {"ex_font and ex_columns", Read(Route::Properties, 1000.0, "ex_font ex_columns"), 100, 100,
       true, 1000, 500, 333, 300, no_fonts, std::nullopt, 330, 345, false},
      {"a line at 200 x 100: both end points follow", Read(Route::EndPoints, 300.0, "", 900.0), 200,
       100, true, 2000, 500, 666, 300, no_fonts, std::nullopt, std::nullopt, std::nullopt, true},
      {"a line with ex_x2 ex_y2 keeps its second end point",
       Read(Route::EndPoints, 300.0, "ex_x2 ex_y2", 900.0), 200, 100, false, 2000, 500,
       std::nullopt, std::nullopt, no_fonts, std::nullopt, std::nullopt, std::nullopt, true},
      {"a line whose X2 cannot be read does not get one", Read(Route::EndPoints, 300.0), 100, 100,
       false, 1000, 500, std::nullopt, 300, no_fonts, std::nullopt, std::nullopt, std::nullopt,
       true},
  };
  const ControlRecord record = Reference();
  for (const auto& c : cases) {
    const Plan plan =
        PlanPlacement(record, c.reading, c.width_percent, c.height_percent, c.resize_fonts);
    EXPECT_EQ(plan.route, c.reading.route) << c.what;
    EXPECT_EQ(plan.left, c.left) << c.what;
    EXPECT_EQ(plan.top, c.top) << c.what;
    EXPECT_EQ(plan.width, c.width) << c.what;
    EXPECT_EQ(plan.height, c.height) << c.what;
    for (std::size_t i = 0; i < plan.fonts.size(); ++i) {
      EXPECT_EQ(plan.fonts[i].has_value(), c.fonts[i].has_value()) << c.what << " font " << i;
      // A mismatch in presence is already reported above; this guard keeps an empty optional from
      // being dereferenced. The comparison allows a tiny difference, since 8 at 120 percent need
      // not equal the literal 9.6 bit for bit.
      if (plan.fonts[i] && c.fonts[i]) {
        EXPECT_DOUBLE_EQ(*plan.fonts[i], *c.fonts[i]) << c.what;
      }
    }
    EXPECT_EQ(plan.tab_height, c.tab_height) << c.what;
    EXPECT_EQ(plan.button_height, c.button_height) << c.what;
    EXPECT_EQ(plan.button_width, c.button_width) << c.what;
    EXPECT_EQ(plan.columns, c.columns) << c.what;
  }
}

// Even 100 percent can overflow, because the product counts before the division by 100: 30,000,000
// x 100 is 3,000,000,000, above the 32-bit limit of 2,147,483,647. Width, with 100 x 100, stays
// well inside it.
TEST(PlanPlacementTest, AProductOutside32BitsIsZeroForAMoveAndNothingForAnEndPoint) {
  ControlRecord record;
  record.Left = 30'000'000;
  record.Top = 30'000'000;
  record.Width = 100;
  record.ButtonWidth = 30'000'000;
  const Plan moved = PlanPlacement(record, Read(Route::ThreeMoves, 0.0), 100, 100, false);
  EXPECT_EQ(moved.left, 0);
  EXPECT_EQ(moved.top, 0);
  EXPECT_EQ(moved.width, 100);
  EXPECT_EQ(moved.button_width, std::nullopt);
  // With end points, the same Left and Top are dropped instead of becoming 0, and the width still
  // comes through, so one overflow does not cancel the rest. The X2 reading of 0.0 is needed, as a
  // line without one gets no width at all.
  const Plan line = PlanPlacement(record, Read(Route::EndPoints, 0.0, "", 0.0), 100, 100, false);
  EXPECT_EQ(line.left, std::nullopt);
  EXPECT_EQ(line.top, std::nullopt);
  EXPECT_EQ(line.width, 100);
}

}  // namespace
}  // namespace morphel::engine
