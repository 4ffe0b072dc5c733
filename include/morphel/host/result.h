#pragma once
// Results of host calls: a value or a host error, never an exception on the hot path.

#include <expected>
#include <utility>

#include "morphel/host/errors.h"

namespace morphel::host {

template <class T>
using Result = std::expected<T, Failure>;
using Status = std::expected<void, Failure>;

// A failed result carrying host error `number`.
inline std::unexpected<Failure> Fail(std::int32_t number) {
  return std::unexpected(Failure{number});
}

// The failure of `r`, handed on as the caller's own: `if (!v) return FailureOf(v);`.
template <class T>
std::unexpected<Failure> FailureOf(const Result<T>& r) {
  return std::unexpected(r.error());
}

// Stores the value of `r` in `field`, or hands on its failure and leaves `field` as it was.
template <class T, class Field>
Status Store(Result<T> r, Field& field) {
  if (!r) return std::unexpected(r.error());
  field = std::move(*r);
  return {};
}

// Turns a failed result into an exception for the public boundary; returns the value otherwise.
template <class T>
T ValueOrThrow(Result<T> result, std::string_view source = {}) {
  if (!result) throw HostError(result.error(), source);
  return std::move(*result);
}
inline void ValueOrThrow(Status status, std::string_view source = {}) {
  if (!status) throw HostError(status.error(), source);
}

}  // namespace morphel::host
