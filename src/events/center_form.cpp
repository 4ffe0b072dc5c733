// CenterForm: the parent form centered on the screen from its inner size. No error trap: the
// first failure ends the method and goes to the caller.

#include "morphel/control/morphel.h"
#include "morphel/host/errors.h"
#include "morphel/host/window_states.h"

namespace morphel::control {
namespace {

constexpr std::string_view kSource = "Morphel::CenterForm";

float ReadSingle(const host::ObjectPtr& form, std::string_view member) {
  const host::Variant value = host::ValueOrThrow(host::GetMember(form, member), kSource);
  return host::ValueOrThrow(value.ToSingle(), kSource);
}

}  // namespace

void Morphel::CenterForm() {
  // Only a Form parent: on an MDIForm MyParent is unset and the first read fails with 91.
  const host::ObjectPtr form = MyParent_.lock();
  const host::Variant state = host::ValueOrThrow(host::GetMember(form, "WindowState"), kSource);
  if (host::ValueOrThrow(state.ToLong(), kSource) != host::kWindowNormal) return;

  const float scale_width = ReadSingle(form, "ScaleWidth");
  const float screen_width = host::ValueOrThrow(env_.screen->Width(), kSource);
  host::ValueOrThrow(host::SetMember(form, "Left", host::Variant((screen_width - scale_width) / 2)),
                     kSource);
  const float scale_height = ReadSingle(form, "ScaleHeight");
  const float screen_height = host::ValueOrThrow(env_.screen->Height(), kSource);
  host::ValueOrThrow(
      host::SetMember(form, "Top", host::Variant((screen_height - scale_height) / 2)), kSource);
}

}  // namespace morphel::control
