// Load of the parent form: the form gets its design-time size scaled to this screen, centered or
// where it is, and the first Resize after Load is armed.

#include <array>

#include "morphel/control/morphel.h"
#include "morphel/host/step.h"

namespace morphel::control {
namespace {

host::Result<double> ReadDouble(const host::ObjectPtr& form, std::string_view member) {
  return host::Then(host::GetMember(form, member),
                    [](const host::Variant& value) { return value.ToDouble(); });
}

}  // namespace

void Morphel::HandleLoad(const host::ObjectPtr& form) {
  // `form` is held by the caller: an application handler may unbind the instance meanwhile.
  state_.FirstResizePending = true;
  restore_repeated_ = false;

  const double width_ratio = RatiosOf(env_).ScreenWidthRatio;
  const double height_ratio = RatiosOf(env_).ScreenHeightRatio;
  // A form whose size was never stored with it (0) keeps its own size instead of collapsing.
  auto height = properties_.FormHeightDT > 0
                    ? host::Result<double>(height_ratio * properties_.FormHeightDT)
                    : ReadDouble(form, "Height");
  auto width = properties_.FormWidthDT > 0
                   ? host::Result<double>(width_ratio * properties_.FormWidthDT)
                   : ReadDouble(form, "Width");
  double left = 0;
  double top = 0;
  // Without its position the form is not moved at all, rather than to a made-up corner.
  bool placed = height && width;
  if (properties_.AutoCenterForm) {
    auto screen_height = env_.screen->Height();
    auto screen_width = env_.screen->Width();
    if (placed && screen_height && screen_width) {
      top = (*screen_height - height_ratio * properties_.FormScaleHeightDT) / 2;
      left = (*screen_width - width_ratio * properties_.FormScaleWidthDT) / 2;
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

  state_.LoadInProgress = true;
  if (placed) {
    const std::array<host::Variant, 4> args{host::Variant(left), host::Variant(top),
                                            host::Variant(*width), host::Variant(*height)};
    host::Step([&] { return host::CallMember(form, "Move", args); });
  }
  state_.LoadInProgress = false;
}

}  // namespace morphel::control
