// The keep-on-screen rule and the size cap every toolkit's window follows.
#include <gtest/gtest.h>

#include <vector>

#include "morphel/engine/on_screen.h"

namespace morphel::engine {
namespace {

TEST(FitOnScreens, AFrameComesBackFullyVisibleOnTheNearestScreen) {
  const std::vector<WindowRect> one = {{0, 0, 800, 600}};
  // The second screen spans 800 to 1824, so a frame 400 wide can start no further right than 1824
  // - 400 = 1424.
  const std::vector<WindowRect> two = {{0, 0, 800, 600}, {800, 0, 1024, 768}};
  struct Case {
    const char* what;
    const std::vector<WindowRect>& screens;
    WindowRect frame, expected;
  };
  // Only the position shifts unless the frame is larger than the screen, when the size shrinks
  // too. Below and right: 800 - 300 = 500 and 600 - 200 = 400. Mostly on the second: the frame
  // covers 700 to 1100, of which 300 lie past 800.
  const Case cases[] = {
      {"inside stays", one, {10, 20, 300, 200}, {10, 20, 300, 200}},
      {"on the edge stays", one, {500, 400, 300, 200}, {500, 400, 300, 200}},
      {"far left", one, {-5000, 100, 300, 200}, {0, 100, 300, 200}},
      {"below and right", one, {700, 590, 300, 200}, {500, 400, 300, 200}},
      {"larger than the screen", one, {-10, -10, 900, 700}, {0, 0, 800, 600}},
      {"mostly on the second", two, {700, 100, 400, 300}, {800, 100, 400, 300}},
      {"off both, nearer the second", two, {3000, 100, 400, 300}, {1424, 100, 400, 300}},
      {"off both, nearer the first", two, {-900, -900, 400, 300}, {0, 0, 400, 300}},
      {"one past the edge", one, {501, 0, 300, 200}, {500, 0, 300, 200}},
      {"far past the int range", one, {2147483000, 0, 300, 200}, {500, 0, 300, 200}},
  };
  for (const Case& c : cases) {
    const WindowRect got = FitOnScreens(c.frame, c.screens);
    EXPECT_EQ(got, c.expected) << c.what << ": " << got.left << "," << got.top << " " << got.width
                               << "x" << got.height;
  }
  const WindowRect lost{-5000, 0, 10, 10};
  EXPECT_EQ(FitOnScreens(lost, {}), lost) << "no screens";
}

// Each side is multiplied by four and kept between 1 and the largest int on its own: 1,000,000,000
// x 4 stops at 2147483647 while the other side still gives 2 x 4 = 8.
TEST(LargestClient, FourDesktopsAtLeastOnePixelWithoutOverflow) {
  EXPECT_EQ(LargestClient({1920, 1080}), (WindowSize{7680, 4320}));
  EXPECT_EQ(LargestClient({0, -3}), (WindowSize{1, 1})) << "no desktop told";
  EXPECT_EQ(LargestClient({1'000'000'000, 2}), (WindowSize{2147483647, 8})) << "past int";
}

TEST(ClientLimits, TheFrameComesOffTheMinimumIsCappedTheMaximumNoLess) {
  const WindowSize frame{10, 30}, cap{4000, 3000};
  constexpr int kNone = 99999;
  struct Case {
    const char* what;
    WindowSize min_outer, max_outer;
    SizeLimits expected;
  };
  // An outer 0 x 0 sets no limit. Otherwise the frame comes off first: 310 x 230 gives 300 x 200,
  // and 5 x 5 would go below zero and gives 0. A minimum width of 1,000,000 stops at the cap's
  // 4000, and a maximum of 200 x 100 is raised to the minimum of 500 x 200.
  const Case cases[] = {
      {"none", {0, 0}, {0, 0}, {{0, 0}, {kNone, kNone}}},
      {"both", {310, 230}, {1010, 830}, {{300, 200}, {1000, 800}}},
      {"smaller than the frame", {5, 5}, {0, 0}, {{0, 0}, {kNone, kNone}}},
      {"a damaged minimum", {1'000'000, 230}, {0, 0}, {{4000, 200}, {kNone, kNone}}},
      {"maximum below the minimum", {510, 230}, {210, 130}, {{500, 200}, {500, 200}}},
  };
  for (const Case& c : cases) {
    const SizeLimits got = ClientLimits(c.min_outer, c.max_outer, frame, cap, kNone);
    EXPECT_EQ(got.minimum, c.expected.minimum) << c.what;
    EXPECT_EQ(got.maximum, c.expected.maximum) << c.what;
  }
}

}  // namespace
}  // namespace morphel::engine
