#pragma once
// "Errors ignored": a step is a short expression over host results, abandoned at its first
// failure; the caller goes on with the next step.

#include <type_traits>
#include <utility>

#include "morphel/host/result.h"

namespace morphel::host {

// Runs `step` and drops its failure. `step` returns a Status or a Result.
template <class F>
void Step(F&& step) {
  (void)std::forward<F>(step)();
}

// Applies `f` to the value of `r`, or passes on its failure: a chain stops at the first failure.
template <class T, class F>
auto Then(Result<T>&& r, F&& f) -> std::invoke_result_t<F, T> {
  if (!r) return std::unexpected(r.error());
  return std::forward<F>(f)(std::move(*r));
}
template <class T, class F>
auto Then(const Result<T>& r, F&& f) -> std::invoke_result_t<F, const T&> {
  if (!r) return std::unexpected(r.error());
  return std::forward<F>(f)(*r);
}

}  // namespace morphel::host
