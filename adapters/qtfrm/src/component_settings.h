#pragma once
// The component of a window built from a form file: its properties as the file stored them, in
// the Qt host's unit, the pixel.

#include <QSize>
#include <expected>
#include <string>
#include <string_view>

#include "morphel/control/properties.h"
#include "morphel/frm/form_layout.h"
#include "morphel/frm/form_model.h"
#include "morphel/qt/attach.h"
#include "morphel/qtfrm/window.h"

namespace morphel::qtfrm {

// Twips as whole pixels, within the coordinates Qt gives a widget, so that sums and differences
// of them hold in an int whatever the file says (a line from -4e10 to 4e10 twips).
int PixelsOf(double twips, double twips_per_pixel);

// The component's stored outer sizes (the design size, the limits) hold the frame of the machine
// that saved the file; a Qt window has its own. What they mean for the inner area is kept: each
// becomes the same inner size plus Qt's frame, once the first show tells it.
struct OuterSizes {
  double design_width = 0, design_height = 0;  // pixels, less the file's frame
  double min_width = 0, min_height = 0, max_width = 0, max_height = 0;
  // An MDI form's component keeps its outer size as the reference of its scale too.
  bool mdi = false;
  double scale_width = 0, scale_height = 0;
};

// The outer sizes of `c` less the frame of the laid-out form, in pixels, each within `largest`.
OuterSizes OuterSizesOf(const control::Properties& c, const frm::FormModel& model,
                        const frm::FormLayout& layout, double twips_per_pixel, QSize largest);

// The component's properties in pixels; `extra_height` is what the window has above its client
// area (a menu bar), which the Qt form counts as inner.
qt::MorphelSettings SettingsOf(const control::Properties& c, const frm::FormLayout& layout,
                               int extra_height, double twips_per_pixel, frm::ScreenPixels design,
                               const OuterSizes& outer, QSize largest);

// The properties of the file's component as it reads them from its stored ones, or the failure
// as opening the form in the runtime reports it.
std::expected<control::Properties, std::string> ReadStored(host::MemoryPropertyBag bag,
                                                           std::string_view file_name);

// What the designer records for a form whose file has no component: the defaults, and the
// form's sizes at its normal state (the designer shows a maximized form at its normal size).
control::Properties DesignedProperties(const frm::FormModel& model, const frm::FormLayout& layout);

// The screen the form was designed on: as asked, else as the component stored it, else
// 1024 x 768.
frm::ScreenPixels DesignScreenOf(const frm::FormModel& model, const WindowOptions& options);

}  // namespace morphel::qtfrm
