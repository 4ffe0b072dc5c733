#include "morphel/engine/module.h"

#include <cmath>
#include <limits>

#include "engine/arithmetic.h"
#include "engine/late_bound.h"
#include "engine/on_ports.h"
#include "engine/percent.h"
#include "morphel/host/step.h"

namespace morphel::engine {
namespace {

// A size as the host's Single: Overflow (6) for a finite value past the single range.
host::Result<float> AsSingle(double value) {
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    return host::Fail(host::kOverflow);
  }
  return static_cast<float>(value);
}

}  // namespace

Module& Module::ForThisThread() {
  // Built at the thread's first call and destroyed when the thread ends, so the returned reference
  // must not outlive the thread.
  thread_local Module module;
  return module;
}

host::Result<std::int32_t> PercentAt(const LayoutRegistry& registry,
                                     std::optional<std::int32_t> position, FormPort& form,
                                     bool width) {
  if (!position || *position < 0 || *position >= registry.FormCount()) {
    return host::Fail(host::kSubscriptOutOfRange);
  }
  // An MDI form's reference is its outer size, as the component stores it for one: compared
  // with its inner size, which its bars take from, it would never be at 100 %.
  const bool mdi = form.IsMDI();
  const FormExtent extent = width ? (mdi ? FormExtent::Width : FormExtent::ScaleWidth)
                                  : (mdi ? FormExtent::Height : FormExtent::ScaleHeight);
  auto size = host::Then(form.Extent(extent), AsSingle);
  if (!size) return std::unexpected(size.error());
  const FormRecord& record = registry.FormRecords()[static_cast<std::size_t>(*position)];
  const double precise = width ? record.PreciseScaleWidthDT : record.PreciseScaleHeightDT;
  if (precise > 0) return ReferencePercent(*size, precise);
  return ReferencePercent(*size, width ? record.FormScaleWidthDT : record.FormScaleHeightDT);
}

host::Result<std::int32_t> ScaleWidthPercent(Module& module, FormPort& form) {
  auto position = FindFormRecord(module.registry, form);
  if (!position) return std::unexpected(position.error());
  return PercentAt(module.registry, *position, form, true);
}

host::Result<std::int32_t> ScaleHeightPercent(Module& module, FormPort& form) {
  auto position = FindFormRecord(module.registry, form);
  if (!position) return std::unexpected(position.error());
  return PercentAt(module.registry, *position, form, false);
}

host::Result<std::int32_t> ScaleWidthPercent(Module& module, host::Form& form) {
  return WithPort(form, [&](FormPort& port) { return ScaleWidthPercent(module, port); });
}

host::Result<std::int32_t> ScaleHeightPercent(Module& module, host::Form& form) {
  return WithPort(form, [&](FormPort& port) { return ScaleHeightPercent(module, port); });
}

}  // namespace morphel::engine
