#include "morphel/engine/module.h"

#include "engine/arithmetic.h"

namespace morphel::engine {

Module& Module::ForThisThread() {
  thread_local Module module;
  return module;
}

namespace {

host::Result<std::int32_t> PercentOf(Module& module, host::Form& form, std::string_view member,
                                     bool width) {
  auto position = FindFormRecord(module.registry, form);
  if (!position) return std::unexpected(position.error());
  auto measured = form.Get(member);
  if (!measured) return std::unexpected(measured.error());
  auto size = measured->ToSingle();
  if (!size) return std::unexpected(size.error());
  if (*position < 0) return host::Fail(host::kSubscriptOutOfRange);
  const FormRecord& record = module.registry.FormRecords()[static_cast<std::size_t>(*position)];
  return ReferencePercent(*size, width ? record.FormScaleWidthDT : record.FormScaleHeightDT);
}

}  // namespace

host::Result<std::int32_t> ScaleWidthPercent(Module& module, host::Form& form) {
  return PercentOf(module, form, "ScaleWidth", true);
}

host::Result<std::int32_t> ScaleHeightPercent(Module& module, host::Form& form) {
  return PercentOf(module, form, "ScaleHeight", false);
}

}  // namespace morphel::engine
