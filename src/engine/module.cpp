/*
 * Holds one Module per thread and tells how large a form is now, in percent of its recorded size.
 * The two percent functions find the form's position in the registry and pass it to PercentAt,
 * which reads the size and picks the reference; a failed lookup returns its own error.
 */
#include "morphel/engine/module.h"

#include "engine/arithmetic.h"
#include "engine/percent.h"
#include "morphel/host/step.h"

namespace morphel::engine {

Module& Module::ForThisThread() {
  // Built at the thread's first call and destroyed when the thread ends, so the returned reference
  // must not outlive the thread.
  thread_local Module module;
  return module;
}

host::Result<std::int32_t> PercentAt(const LayoutRegistry& registry,
                                     std::optional<std::int32_t> position, host::Form& form,
                                     bool width) {
  // Checked before the form is read; the unchecked index into FormRecords below relies on it.
  if (!position || *position < 0 || *position >= registry.FormCount()) {
    return host::Fail(host::kSubscriptOutOfRange);
  }
  // An MDI form's reference is its outer size, as the component stores it for one: compared
  // with its inner size, which its bars take from, it would never be at 100 %.
  const bool mdi = form.IsMDIForm();
  const std::string_view member =
      width ? (mdi ? "Width" : "ScaleWidth") : (mdi ? "Height" : "ScaleHeight");
  auto size = host::Then(form.Get(member), [](const host::Variant& v) { return v.ToSingle(); });
  if (!size) return std::unexpected(size.error());
  const FormRecord& record = registry.FormRecords()[static_cast<std::size_t>(*position)];
  const double precise = width ? record.PreciseScaleWidthDT : record.PreciseScaleHeightDT;
  // A precise reference counts only when above 0; otherwise the FormScale field of the same axis
  // is used.
  if (precise > 0) return ReferencePercent(*size, precise);
  return ReferencePercent(*size, width ? record.FormScaleWidthDT : record.FormScaleHeightDT);
}

host::Result<std::int32_t> ScaleWidthPercent(Module& module, host::Form& form) {
  auto position = FindFormRecord(module.registry, form);
  if (!position) return std::unexpected(position.error());
  return PercentAt(module.registry, *position, form, true);
}

host::Result<std::int32_t> ScaleHeightPercent(Module& module, host::Form& form) {
  auto position = FindFormRecord(module.registry, form);
  if (!position) return std::unexpected(position.error());
  return PercentAt(module.registry, *position, form, false);
}

}  // namespace morphel::engine
