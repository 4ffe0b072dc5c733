// What every toolkit shares of the host's screen and fonts: a screen in pixels, one twip per
// pixel, and the font sizes the host's font takes.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "morphel/host/font_size.h"
#include "morphel/host/screen.h"

namespace morphel::host {
namespace {

class FakeScreen final : public PixelScreen {
 public:
  std::optional<Size> pixels;

 private:
  std::optional<Size> Pixels() override { return pixels; }
};

TEST(PixelScreen, PixelsAreTwipsAndNoScreenIs91) {
  FakeScreen screen;
  screen.pixels = PixelScreen::Size{1920, 1080};
  EXPECT_EQ(screen.Width().value(), 1920.0f);
  EXPECT_EQ(screen.Height().value(), 1080.0f);
  EXPECT_EQ(screen.TwipsPerPixelX().value(), 1.0f);
  EXPECT_EQ(screen.TwipsPerPixelY().value(), 1.0f);
  screen.pixels.reset();
  EXPECT_EQ(screen.Width().error().number, kObjectNotSet);
  EXPECT_EQ(screen.Height().error().number, kObjectNotSet);
}

TEST(FontTakes, MoreThanNothingUpToTheHostsLargest) {
  const struct {
    double points;
    bool taken;
  } cases[] = {{8.25, true},
               {2160.0, true},
               {0.01, true},
               {0.0, false},
               {-3.0, false},
               {2160.5, false},
               {std::numeric_limits<double>::infinity(), false},
               {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& c : cases) EXPECT_EQ(FontTakes(c.points), c.taken) << c.points;
}

}  // namespace
}  // namespace morphel::host
