/*
 * Holds a screen's size in pixels and its twips per pixel, both of which can change later. Sizes
 * are held at 0 or more and twips per pixel at 1 or more, at construction and on each change.
 */
#include "morphel/sim/sim_screen.h"

#include <algorithm>

namespace morphel::sim {

SimScreen::SimScreen(ScreenSpec desc)
    : width_px_(std::max(desc.width_px, 0)),
      height_px_(std::max(desc.height_px, 0)),
      tpp_x_(std::max(desc.twips_per_pixel, 1)),
      tpp_y_(std::max(desc.twips_per_pixel, 1)) {}

host::Result<float> SimScreen::Width() {
  return width_twips();
}
host::Result<float> SimScreen::Height() {
  return height_twips();
}
host::Result<float> SimScreen::TwipsPerPixelX() {
  return twips_per_pixel_x();
}
host::Result<float> SimScreen::TwipsPerPixelY() {
  return twips_per_pixel_y();
}

void SimScreen::SetPixels(int width_px, int height_px) {
  width_px_ = std::max(width_px, 0);
  height_px_ = std::max(height_px, 0);
}

// The axes are set apart: (0, 15) stores 1 and 15.
void SimScreen::SetTwipsPerPixel(int x, int y) {
  tpp_x_ = std::max(x, 1);
  tpp_y_ = std::max(y, 1);
}

}  // namespace morphel::sim
