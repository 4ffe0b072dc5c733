// Centering: the parent form placed on the screen from its inner size. No error trap: the first
// failure ends it and goes to the caller.

#include "events/form_events.h"
#include "morphel/host/errors.h"

namespace morphel::events {
namespace {

float ReadSingle(const host::ObjectPtr& form, std::string_view member, std::string_view source) {
  const host::Variant value = host::ValueOrThrow(host::GetMember(form, member), source);
  return host::ValueOrThrow(value.ToSingle(), source);
}

}  // namespace

void CenterOnScreen(const host::ObjectPtr& form, host::Screen& screen, std::string_view source) {
  const host::Variant state = host::ValueOrThrow(host::GetMember(form, "WindowState"), source);
  if (host::ValueOrThrow(state.ToLong(), source) != host::kWindowNormal) return;

  const float scale_width = ReadSingle(form, "ScaleWidth", source);
  const float screen_width = host::ValueOrThrow(screen.Width(), source);
  host::ValueOrThrow(host::SetMember(form, "Left", host::Variant((screen_width - scale_width) / 2)),
                     source);
  const float scale_height = ReadSingle(form, "ScaleHeight", source);
  const float screen_height = host::ValueOrThrow(screen.Height(), source);
  host::ValueOrThrow(
      host::SetMember(form, "Top", host::Variant((screen_height - scale_height) / 2)), source);
}

}  // namespace morphel::events
