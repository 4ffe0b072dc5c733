#pragma once
// The registry that every component on one host thread shares, and the form's size as
// percentages of its reference inner size.

#include <cstdint>

#include "morphel/engine/registry.h"
#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// ForThisThread() is the default: one per host thread, made on first use and never cleared, so
// every component and form on the thread meets the same registrations. An application or a
// test may keep a Module of its own instead, and Clear it when it wants to start afresh.
struct MORPHEL_EXPORT Module {
  Module() = default;
  // A module whose tables hold at most `max_count` entries each.
  explicit Module(std::int32_t max_count) : registry(max_count) {}

  LayoutRegistry registry;

  // Forgets every registered form and captured control; the tables keep their limit.
  void Clear() { registry.Clear(); }

  // The module of the calling thread.
  static Module& ForThisThread();
};

// The form's inner width (height) as a whole percentage of its registered reference, rounded
// half to even; an MDI form, whose reference is its outer size, compares its outer size. Fails
// for an unregistered form (9), a reference of 0 (11), or when the form's Name or size cannot
// be read.
MORPHEL_EXPORT host::Result<std::int32_t> ScaleWidthPercent(Module& module, host::Form& form);
MORPHEL_EXPORT host::Result<std::int32_t> ScaleHeightPercent(Module& module, host::Form& form);

}  // namespace morphel::engine
