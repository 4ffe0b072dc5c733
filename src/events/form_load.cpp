// Load of the parent form: the form gets its design-time size scaled to this screen, centered or
// where it is.

#include <array>

#include "events/form_events.h"
#include "morphel/host/step.h"

namespace morphel::events {
namespace {

host::Result<double> ReadDouble(const host::ObjectPtr& form, std::string_view member) {
  return host::Then(host::GetMember(form, member),
                    [](const host::Variant& value) { return value.ToDouble(); });
}

}  // namespace

void PlaceAtLoad(const host::ObjectPtr& form, const LoadPlacement& placement,
                 host::Screen& screen) {
  const double width_ratio = placement.width_ratio;
  const double height_ratio = placement.height_ratio;
  // A form whose size was never stored with it (0) keeps its own size instead of collapsing.
  auto height = placement.FormHeightDT > 0
                    ? host::Result<double>(height_ratio * placement.FormHeightDT)
                    : ReadDouble(form, "Height");
  auto width = placement.FormWidthDT > 0 ? host::Result<double>(width_ratio * placement.FormWidthDT)
                                         : ReadDouble(form, "Width");
  double left = 0;
  double top = 0;
  // Without its position the form is not moved at all, rather than to a made-up corner.
  bool placed = height && width;
  if (placement.AutoCenterForm) {
    auto screen_height = screen.Height();
    auto screen_width = screen.Width();
    if (placed && screen_height && screen_width) {
      top = (*screen_height - height_ratio * placement.FormScaleHeightDT) / 2;
      left = (*screen_width - width_ratio * placement.FormScaleWidthDT) / 2;
    } else {
      placed = false;
    }
  } else {
    auto current_top = ReadDouble(form, "Top");
    auto current_left = ReadDouble(form, "Left");
    if (placed && current_top && current_left) {
      top = *current_top;
      left = *current_left;
    } else {
      placed = false;
    }
  }
  if (!placed) return;
  const std::array<host::Variant, 4> args{host::Variant(left), host::Variant(top),
                                          host::Variant(*width), host::Variant(*height)};
  host::Step([&] { return host::CallMember(form, "Move", args); });
}

}  // namespace morphel::events
