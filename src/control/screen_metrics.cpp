// The screen in pixels: the design-time screen, the current screen, their ratios and the class
// of the resolution. None of these trap errors: a failure goes to the entry point that called.

#include <cmath>

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/variant.h"

namespace morphel::control {
namespace {

// Twips divided by twips per pixel in single precision, as the host divides two Singles.
host::Result<float> Pixels(host::Result<float> twips, host::Result<float> twips_per_pixel) {
  if (!twips) return std::unexpected(twips.error());
  if (!twips_per_pixel) return std::unexpected(twips_per_pixel.error());
  if (*twips_per_pixel == 0.0f) {
    return host::Fail(*twips == 0.0f ? host::kOverflow : host::kDivisionByZero);
  }
  const float pixels = *twips / *twips_per_pixel;
  if (!std::isfinite(pixels)) return host::Fail(host::kOverflow);
  return pixels;
}

std::int32_t RoundedPixels(host::Result<float> twips, host::Result<float> twips_per_pixel) {
  const float pixels = host::ValueOrThrow(Pixels(twips, twips_per_pixel), "Morphel");
  return host::ValueOrThrow(host::ToLong(static_cast<double>(pixels)), "Morphel");
}

}  // namespace

void Morphel::CaptureDesignScreen() {
  host::Screen& screen = *env_.screen;
  properties_.ScreenHeightDT = RoundedPixels(screen.Height(), screen.TwipsPerPixelY());
  properties_.ScreenWidthDT = RoundedPixels(screen.Width(), screen.TwipsPerPixelX());
}

void Morphel::RefreshScreen() {
  host::Screen& screen = *env_.screen;
  properties_.ScreenHeight = RoundedPixels(screen.Height(), screen.TwipsPerPixelY());
  properties_.ScreenWidth = RoundedPixels(screen.Width(), screen.TwipsPerPixelX());
  // A form stored before the design screen was recorded is taken as designed at 1024 x 768.
  if (properties_.ScreenHeightDT == 0) properties_.ScreenHeightDT = 768;
  if (properties_.ScreenWidthDT == 0) properties_.ScreenWidthDT = 1024;
  ScreenRatios& ratios = RatiosOf(env_);
  ratios.ScreenHeightRatio = static_cast<float>(static_cast<double>(properties_.ScreenHeight) /
                                                static_cast<double>(properties_.ScreenHeightDT));
  ratios.ScreenWidthRatio = static_cast<float>(static_cast<double>(properties_.ScreenWidth) /
                                               static_cast<double>(properties_.ScreenWidthDT));
}

ScreenResolution ResolutionOf(float width, float height) {
  struct Class {
    float width;
    float height;
    ScreenResolution resolution;
  };
  static constexpr Class kClasses[] = {
      {640, 480, ScreenResolution::Res_640x480},     {800, 600, ScreenResolution::Res_800x600},
      {1024, 768, ScreenResolution::Res_1024x768},   {1152, 864, ScreenResolution::Res_1152x864},
      {1280, 1024, ScreenResolution::Res_1280x1024}, {1600, 1200, ScreenResolution::Res_1600x1200},
  };
  for (const Class& c : kClasses) {
    if (width == c.width && height == c.height) return c.resolution;
  }
  return ScreenResolution::Res_Custom;
}

void Morphel::ClassifyResolution() {
  host::Screen& screen = *env_.screen;
  const float width =
      host::ValueOrThrow(Pixels(screen.Width(), screen.TwipsPerPixelX()), "Morphel");
  const float height =
      host::ValueOrThrow(Pixels(screen.Height(), screen.TwipsPerPixelY()), "Morphel");
  properties_.Resolution = ResolutionOf(width, height);
}

}  // namespace morphel::control
