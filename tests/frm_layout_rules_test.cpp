// The host's layout rules as the form model gives them: frames by border style, docked bars,
// self-sizing labels and combo boxes.
#include <gtest/gtest.h>

#include <vector>

#include "morphel/frm/layout_rules.h"

namespace morphel::frm {
namespace {

// A title bar adds to the top inset only: 285 twips for styles 1 to 3 (45 + 285 = 330, 60 + 285 =
// 345) and 240 for styles 4 and 5 (45 + 240 = 285). Style 2 without one has 60 on every side.
TEST(FrmLayoutRules, FramesByBorderStyleAndTheFilesInsetsWin) {
  struct Case {
    int border_style;
    bool title_bar;
    FrameInsets frame;
  };
  const Case cases[] = {
      {0, false, {0, 0, 0, 0}},     {1, true, {45, 330, 45, 45}}, {2, true, {60, 345, 60, 60}},
      {2, false, {60, 60, 60, 60}}, {3, true, {45, 330, 45, 45}}, {4, true, {45, 285, 45, 45}},
      {5, true, {60, 300, 60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border_style);
    const FrameInsets f = FrameOf(c.border_style, c.title_bar, 15, 15);
    EXPECT_EQ(f.left, c.frame.left);
    EXPECT_EQ(f.top, c.frame.top);
    EXPECT_EQ(f.right, c.frame.right);
    EXPECT_EQ(f.bottom, c.frame.bottom);
  }
  // The given 30 replaces the style's left, right and bottom insets; the given top of -5 is held
  // at 0, not taken as an outset.
  const FrameInsets given = FrameOf(2, true, 15, 15, 30.0f, -5.0f);
  EXPECT_EQ(given.left, 30);
  EXPECT_EQ(given.right, 30);
  EXPECT_EQ(given.bottom, 30);
  EXPECT_EQ(given.top, 0);
  EXPECT_FALSE(HasTitleBar(0, "Caption", true));
  EXPECT_FALSE(HasTitleBar(2, "", false));
  EXPECT_TRUE(HasTitleBar(2, "", true));
  // 15360 less 60 + 60 leaves 15240, and 11520 less 345 + 60 leaves 11115.
  const InnerSize maximized = InnerOf(FrameOf(2, true, 15, 15), 15360, 11520);
  EXPECT_EQ(maximized.width, 15240);
  EXPECT_EQ(maximized.height, 11115);
  // A form smaller than its frame has an inner width of 0, never a negative one.
  EXPECT_EQ(InnerOf(FrameOf(2, true, 15, 15), 10, 10).width, 0);
}

TEST(FrmLayoutRules, BarsDockTopAndBottomFirstThenTheSidesFillWhatIsLeft) {
  std::vector<DockBar> bars = {
      {Align::Left, true, 500, 500, 300, 10}, {Align::Top, true, 7, 7, 10, 400},
      {Align::Bottom, false, 0, 0, 10, 200},  {Align::Bottom, true, 0, 0, 10, 300},
      {Align::None, true, 11, 12, 13, 14},    {Align::Right, true, 0, 0, 250, 10},
  };
  // DockBars moves the bars in place, so the checks below read the same vector. The left bar comes
  // first in the list, yet its height is 3000 - 400 - 300 = 2300, as top and bottom bars take
  // their room before it.
  const DockedEdges edges = DockBars(bars, 4000, 3000);
  EXPECT_EQ(edges.top, 400);
  EXPECT_EQ(edges.bottom, 300);
  EXPECT_EQ(edges.left, 300);
  EXPECT_EQ(edges.right, 250);
  const auto at = [&](std::size_t i) {
    return std::vector<float>{bars[i].left, bars[i].top, bars[i].width, bars[i].height};
  };
  EXPECT_EQ(at(0), (std::vector<float>{0, 400, 300, 2300}));
  EXPECT_EQ(at(1), (std::vector<float>{0, 0, 4000, 400}));
  // A hidden bar is placed where it would go and takes no room.
  EXPECT_EQ(at(2), (std::vector<float>{0, 2800, 4000, 200}));
  // The hidden bar before it took no room, so this one still reaches the bottom edge: 3000 - 300 =
  // 2700.
  EXPECT_EQ(at(3), (std::vector<float>{0, 2700, 4000, 300}));
  EXPECT_EQ(at(4), (std::vector<float>{11, 12, 13, 14}));
  EXPECT_EQ(at(5), (std::vector<float>{3750, 400, 250, 2300}));
  EXPECT_EQ(DefaultAlignOf("mscomctllib.statusbar"), Align::Bottom);
  EXPECT_EQ(DefaultAlignOf("MSComctlLib.Toolbar"), Align::Top);
  // Align::None means the class can dock but does not by default; no value means it has no
  // alignment at all.
  EXPECT_EQ(DefaultAlignOf("VB.PictureBox"), Align::None);
  EXPECT_FALSE(DefaultAlignOf("VB.Label").has_value());
}

TEST(FrmLayoutRules, LabelsSizeToTheirLongestLineAndCombosToOneLine) {
  // 8.25 points at 15 twips a pixel: characters of 6 pixels, lines of 13.
  const TextExtent one = SelfSizedLabel("Name:", 8.25f, 15, 15);
  EXPECT_EQ(one.width, 5 * 6 * 15);
  EXPECT_EQ(one.height, 13 * 15);
  // "\r\n" and "\n" each end one line, so there are three lines, and "abcd" with its 4 characters
  // sets the width.
  const TextExtent three = SelfSizedLabel("ab\r\nabcd\nx", 8.25f, 15, 15);
  EXPECT_EQ(three.width, 4 * 6 * 15);
  EXPECT_EQ(three.height, 3 * 13 * 15);
  EXPECT_EQ(SelfSizedLabel("", 8.25f, 15, 15).width, 0);
  // A combo box is one line of 13 pixels plus 8 more; style 1 is the one that keeps its written
  // height.
  EXPECT_EQ(SelfSizedComboHeight(8.25f, 15), (13 + 8) * 15);
  EXPECT_TRUE(ComboSizesToFont(0));
  EXPECT_FALSE(ComboSizesToFont(1));
  EXPECT_TRUE(ComboSizesToFont(2));
}

}  // namespace
}  // namespace morphel::frm
