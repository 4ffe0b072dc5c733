#pragma once
// The runtime's screen: its size in pixels and the twips in one pixel, changeable while forms run.

#include "morphel/export.h"
#include "morphel/host/screen.h"

namespace morphel::sim {

struct ScreenSpec {
  int width_px = 1024;
  int height_px = 768;
  int twips_per_pixel = 15;  // both axes
};

class MORPHEL_EXPORT Screen final : public host::Screen {
 public:
  explicit Screen(ScreenSpec desc);
  host::Result<float> Width() override;  // twips
  host::Result<float> Height() override;
  host::Result<float> TwipsPerPixelX() override;
  host::Result<float> TwipsPerPixelY() override;

  // A new resolution; forms keep their twips geometry.
  void SetPixels(int width_px, int height_px);
  // A new pixel density (15 at 96 dpi, 12 at 120 dpi); values below 1 are taken as 1.
  void SetTwipsPerPixel(int x, int y);

  int width_px() const { return width_px_; }
  int height_px() const { return height_px_; }
  float twips_per_pixel_x() const { return static_cast<float>(tpp_x_); }
  float twips_per_pixel_y() const { return static_cast<float>(tpp_y_); }
  float width_twips() const { return static_cast<float>(width_px_) * twips_per_pixel_x(); }
  float height_twips() const { return static_cast<float>(height_px_) * twips_per_pixel_y(); }

 private:
  int width_px_;
  int height_px_;
  int tpp_x_;
  int tpp_y_;
};

}  // namespace morphel::sim
