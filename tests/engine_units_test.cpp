// Forms whose unit is coarser than a twip (points, characters, inches, millimetres,
// centimetres, a coarse user scale): their controls keep the file's precision, at 100 % where the
// file put them and at any size within a twip of the exact product, and their percentages are
// of the design size to the twip although the stored reference is in whole units.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine_support.h"
#include "morphel/engine/module.h"
#include "morphel/engine/resize_pass.h"
#include "morphel/engine/whole_units.h"
#include "morphel/sim/runtime.h"

namespace morphel::engine {
namespace {

using host::Variant;

using testing::Number;

struct UnitCase {
  std::string what;
  int scale_mode;
  double unit_x;  // twips per unit
  double unit_y;
};
void PrintTo(const UnitCase& c, std::ostream* os) {
  *os << c.what;
}

// Positions and sizes in twips, as the designer drew them; the file holds them in the form's
// units.
struct Drawn {
  const char* kind;
  const char* name;
  std::vector<double> twips;  // left, top, width, height (a line: x1, y1, x2, y2)
};
const std::vector<Drawn> kDrawn = {
    {"VB.CommandButton", "cmdOK", {300, 180, 1094, 255}},
    {"VB.TextBox", "txtName", {1500, 615, 2415, 1185}},
    {"VB.Label", "lblName", {105, 660, 1230, 195}},
    {"VB.Line", "linRule", {120, 2040, 7995, 2055}},
};
constexpr float kInnerWidth = 8205;  // twips
constexpr float kInnerHeight = 3600;

std::vector<std::string> Members(const Drawn& d) {
  if (std::string_view(d.kind) == "VB.Line") return {"X1", "Y1", "X2", "Y2"};
  return {"Left", "Top", "Width", "Height"};
}

class CoarseUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(CoarseUnitTest, ControlsStayWithinATwipOfTheExactProduct) {
  const UnitCase& c = GetParam();
  sim::Runtime runtime;
  runtime.SetUserMode(true);
  sim::FormSpec desc{.name = "Form1", .client_width = kInnerWidth, .client_height = kInnerHeight};
  desc.scale_mode = c.scale_mode;
  if (c.scale_mode == 0) {
    desc.scale_width = static_cast<float>(kInnerWidth / c.unit_x);
    desc.scale_height = static_cast<float>(kInnerHeight / c.unit_y);
  }
  auto form = runtime.CreateForm(desc);
  std::vector<sim::ControlPtr> controls;
  for (const Drawn& d : kDrawn) {
    auto control = form->AddControl(d.kind, d.name);
    const auto members = Members(d);
    for (std::size_t i = 0; i < members.size(); ++i) {
      const double unit = members[i] == "Left" || members[i] == "Width" || members[i][0] == 'X'
                              ? c.unit_x
                              : c.unit_y;
      ASSERT_TRUE(control->Poke(members[i], Variant(static_cast<float>(d.twips[i] / unit))));
    }
    controls.push_back(control);
  }
  form->Show();
  const double scale_width = Number(*form, "ScaleWidth");
  const double scale_height = Number(*form, "ScaleHeight");
  const EngineSettings settings{
      .ResizeFonts = false,
      .ResizeFormBackground = false,
      .HideControlsOnResize = false,
      .FormScaleWidthDT = static_cast<std::int32_t>(std::lround(scale_width)),
      .FormScaleHeightDT = static_cast<std::int32_t>(std::lround(scale_height)),
      .FormWidthDT = static_cast<std::int32_t>(Number(*form, "Width")),
      .FormHeightDT = static_cast<std::int32_t>(Number(*form, "Height"))};
  // What the file holds, in twips, before the first pass.
  std::vector<std::vector<double>> design;
  for (std::size_t k = 0; k < controls.size(); ++k) {
    std::vector<double> values;
    const auto members = Members(kDrawn[k]);
    for (std::size_t i = 0; i < members.size(); ++i) {
      values.push_back(Number(*controls[k], members[i]) * (i % 2 == 0 ? c.unit_x : c.unit_y));
    }
    design.push_back(values);
  }

  Module module;
  const auto frame = form->frame();
  for (const auto& [width_percent, height_percent] :
       {std::pair{100, 100}, std::pair{60, 60}, std::pair{150, 120}, std::pair{100, 100}}) {
    ASSERT_TRUE(form->UserResize(
        kInnerWidth * static_cast<float>(width_percent) / 100 + frame.left + frame.right,
        kInnerHeight * static_cast<float>(height_percent) / 100 + frame.top + frame.bottom));
    ResizePass(module, *form, settings);
    ASSERT_EQ(*ScaleWidthPercent(module, *form), width_percent) << c.what;
    ASSERT_EQ(*ScaleHeightPercent(module, *form), height_percent) << c.what;
    for (std::size_t k = 0; k < controls.size(); ++k) {
      const auto members = Members(kDrawn[k]);
      // A label that does not size itself keeps the size of the Move; the others all four.
      for (std::size_t i = 0; i < members.size(); ++i) {
        const bool horizontal = i % 2 == 0;
        const double placed = Number(*controls[k], members[i]) * (horizontal ? c.unit_x : c.unit_y);
        const double exact = design[k][i] * (horizontal ? width_percent : height_percent) / 100.0;
        EXPECT_NEAR(placed, exact, 1.0) << c.what << " " << kDrawn[k].name << "." << members[i]
                                        << " at " << width_percent << " x " << height_percent;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Units, CoarseUnitTest,
                         ::testing::Values(UnitCase{"points", 2, 20, 20},
                                           UnitCase{"characters", 4, 120, 240},
                                           UnitCase{"inches", 5, 1440, 1440},
                                           UnitCase{"millimetres", 6, 1440 / 25.4, 1440 / 25.4},
                                           UnitCase{"centimetres", 7, 1440 / 2.54, 1440 / 2.54},
                                           UnitCase{"user", 0, 820.5, 360}),
                         [](const auto& param) { return param.param.what; });

// What every toolkit's port writes for a planned value: the host's rounding (ties to even), and
// nothing past what a window takes, or for a negative extent.
TEST(WholeUnits, RoundsAsTheHostAndRefusesWhatNoWindowTakes) {
  struct Case {
    double value;
    bool extent;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {2.5, false, 2},
      {3.5, false, 4},
      {-2.5, false, -2},
      {-1, true, std::nullopt},
      {-1, false, -1},
      {16'777'215, true, 16'777'215},
      {16'777'216, true, std::nullopt},
      {-16'777'216, false, std::nullopt},
      {1e12, false, std::nullopt},
      {0, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeUnits(c.value, c.extent), c.expected) << c.value << (c.extent ? " extent" : "");
  }
  Plan plan;
  plan.steps = 2;
  EXPECT_EQ(PlannedUnits(plan, 5, false), 2) << "2.5 in steps of a half";
  EXPECT_EQ(PlannedUnits(plan, std::nullopt, false), std::nullopt);
}

}  // namespace
}  // namespace morphel::engine
