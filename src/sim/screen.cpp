/*
 * Holds the simulated screen's size and its twips per pixel on each axis. Sizes are clamped to at
 * least 0 and twips per pixel to at least 1, so converting twips to pixels does not divide by
 * zero.
 */
#include "morphel/sim/screen.h"

#include <algorithm>

namespace morphel::sim {

Screen::Screen(ScreenSpec desc)
    : width_px_(std::max(desc.width_px, 0)),
      height_px_(std::max(desc.height_px, 0)),
      tpp_x_(std::max(desc.twips_per_pixel, 1)),
      tpp_y_(std::max(desc.twips_per_pixel, 1)) {}

host::Result<float> Screen::Width() {
  return width_twips();
}
host::Result<float> Screen::Height() {
  return height_twips();
}
host::Result<float> Screen::TwipsPerPixelX() {
  return twips_per_pixel_x();
}
host::Result<float> Screen::TwipsPerPixelY() {
  return twips_per_pixel_y();
}

void Screen::SetPixels(int width_px, int height_px) {
  // SetPixels(-5, 600) gives a screen of 0 by 600.
  width_px_ = std::max(width_px, 0);
  height_px_ = std::max(height_px, 0);
}

void Screen::SetTwipsPerPixel(int x, int y) {
  tpp_x_ = std::max(x, 1);
  tpp_y_ = std::max(y, 1);
}

}  // namespace morphel::sim
