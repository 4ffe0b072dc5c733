#include "component_settings.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "morphel/host/errors.h"
#include "morphel/host/window_states.h"

namespace morphel::qtfrm {

int PixelsOf(double twips, double twips_per_pixel) {
  const double pixels = twips / twips_per_pixel;
  if (!std::isfinite(pixels)) return 0;
  return static_cast<int>(
      std::lround(std::clamp(pixels, -double{QWIDGETSIZE_MAX}, double{QWIDGETSIZE_MAX})));
}

namespace {

constexpr frm::ScreenPixels kDefaultDesignScreen{1024, 768};

std::string Describe(const host::HostError& error) {
  std::string text =
      "error " + std::to_string(error.number()) + " (" + std::string(error.description()) + ")";
  if (!error.source().empty()) text += " in " + error.source();
  return text;
}

// A Single as the host reads it as a Long: the nearest, ties to even.
std::int32_t LongOf(float value) {
  return host::Variant(value).ToLong().value_or(0);
}

}  // namespace

OuterSizes OuterSizesOf(const control::Properties& c, const frm::FormModel& model,
                        const frm::FormLayout& layout, double twips_per_pixel, QSize largest) {
  const frm::FrameInsets& frame = layout.frame;
  const double frame_w = frame.left + frame.right, frame_h = frame.top + frame.bottom;
  // Each within the largest window, as the window is built: a size beyond it would be the
  // window's at Load, or its minimum.
  const auto inner = [&](std::int32_t outer, double frame_size, int most) {
    return outer > 0 ? std::clamp(PixelsOf(outer - frame_size, twips_per_pixel), 1, most) : 0;
  };
  const auto wide = [&](std::int32_t outer) { return inner(outer, frame_w, largest.width()); };
  const auto high = [&](std::int32_t outer) { return inner(outer, frame_h, largest.height()); };
  OuterSizes sizes;
  sizes.design_width = wide(c.FormWidthDT);
  sizes.design_height = high(c.FormHeightDT);
  sizes.min_width = wide(c.MinFormWidth);
  sizes.min_height = high(c.MinFormHeight);
  sizes.max_width = wide(c.MaxFormWidth);
  sizes.max_height = high(c.MaxFormHeight);
  sizes.mdi = model.mdi;
  if (sizes.mdi) {
    sizes.scale_width = wide(c.FormScaleWidthDT);
    sizes.scale_height = high(c.FormScaleHeightDT);
  }
  return sizes;
}

// The component's properties in the Qt host's unit, the pixel. `extra_height` is what the
// window has above its client area (a menu bar), which the Qt form counts as inner.
qt::MorphelSettings SettingsOf(const control::Properties& c, const frm::FormLayout& layout,
                               int extra_height, double twips_per_pixel, frm::ScreenPixels design,
                               const OuterSizes& outer, QSize largest) {
  qt::MorphelSettings s;
  s.ResizeFonts = c.ResizeFonts;
  s.AutoResizeControls = c.AutoResizeControls;
  s.AutoResizeOnLoad = c.AutoResizeOnLoad;
  const auto px = [](double v) { return static_cast<std::int32_t>(v); };
  s.MaxFormHeight = outer.max_height > 0 ? px(outer.max_height) + extra_height : 0;
  s.MaxFormWidth = px(outer.max_width);
  s.MinFormHeight = outer.min_height > 0 ? px(outer.min_height) + extra_height : 0;
  s.MinFormWidth = px(outer.min_width);
  s.AllowFormMaximized = c.AllowFormMaximized;
  s.AllowFormMinimized = c.AllowFormMinimized;
  s.AutoCenterForm = c.AutoCenterForm;
  s.ResizeFormBackground = c.ResizeFormBackground;
  s.HideControlsOnResize = c.HideControlsOnResize;
  // The design's inner size, within the largest window as the window is (a window without a
  // stored outer size gets it from this one at Load).
  const auto twips_x = [&](std::int32_t units) {
    return static_cast<float>(static_cast<double>(static_cast<float>(units)) * layout.unit_x);
  };
  const auto twips_y = [&](std::int32_t units) {
    return static_cast<float>(static_cast<double>(static_cast<float>(units)) * layout.unit_y);
  };
  s.FormScaleWidthDT =
      std::min(PixelsOf(twips_x(c.FormScaleWidthDT), twips_per_pixel), largest.width());
  s.FormScaleHeightDT =
      std::min(PixelsOf(twips_y(c.FormScaleHeightDT), twips_per_pixel), largest.height()) +
      extra_height;
  if (outer.mdi) {
    s.FormScaleWidthDT = px(outer.scale_width);
    s.FormScaleHeightDT = px(outer.scale_height) + extra_height;
  }
  s.FormWidthDT = px(outer.design_width);
  s.FormHeightDT = px(outer.design_height) + extra_height;
  s.ScreenWidthDT = design.width;
  s.ScreenHeightDT = design.height;
  return s;
}
// The properties of the file's component as it reads them from its stored ones, a failure as
// opening the form in the runtime reports it.
std::expected<control::Properties, std::string> ReadStored(host::MemoryPropertyBag bag,
                                                           std::string_view file_name) {
  control::Properties properties;
  try {
    for (const control::PropertyInfo& property : control::PropertyTable()) {
      const std::string source = "Morphel::ReadProperties " + std::string(property.name);
      const host::Variant value = host::ValueOrThrow(
          bag.ReadProperty(property.name, control::StoredDefault(property)), source);
      host::ValueOrThrow(control::Assign(properties, property, value), source);
    }
  } catch (const host::HostError& error) {
    return std::unexpected(std::string(file_name) + ": the component stopped with " +
                           Describe(error));
  }
  return properties;
}

// What the designer records for a form whose file has no component: the defaults, and the
// form's sizes at its normal state (the designer shows a maximized form at its normal size).
control::Properties DesignedProperties(const frm::FormModel& model, const frm::FormLayout& layout) {
  control::Properties properties;
  const frm::FrameInsets& f = layout.frame;
  const float width = layout.normal_inner_width + f.left + f.right;
  const float height = layout.normal_inner_height + f.top + f.bottom;
  properties.FormWidthDT = LongOf(width);
  properties.FormHeightDT = LongOf(height);
  properties.FormScaleWidthDT =
      model.mdi ? LongOf(width)
                : LongOf(static_cast<float>(static_cast<double>(layout.normal_inner_width) /
                                            layout.unit_x));
  properties.FormScaleHeightDT =
      model.mdi ? LongOf(height)
                : LongOf(static_cast<float>(static_cast<double>(layout.normal_inner_height) /
                                            layout.unit_y));
  return properties;
}

// The screen the form was designed on: as asked, else as the component stored it, else the
// default.
frm::ScreenPixels DesignScreenOf(const frm::FormModel& model, const WindowOptions& options) {
  if (options.design_screen) return *options.design_screen;
  if (!model.component_properties) return kDefaultDesignScreen;
  const auto stored = [&](std::string_view key) -> std::optional<int> {
    const host::Variant* value = model.component_properties->Find(key);
    if (value == nullptr) return std::nullopt;
    const auto number = value->ToLong();
    if (!number || *number <= 0) return std::nullopt;
    return *number;
  };
  const auto width = stored("ScreenWidthDT");
  const auto height = stored("ScreenHeightDT");
  if (width && height) return {*width, *height};
  return kDefaultDesignScreen;
}

}  // namespace morphel::qtfrm
