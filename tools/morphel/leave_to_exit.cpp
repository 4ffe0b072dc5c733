/*
 * Objects handed over are either released at once or parked in a vector that lives until the
 * process ends, as one process-wide flag decides. The flag starts out false, so LeaveObjectsToExit
 * has to come before the first hand-over it should affect.
 */
#include "leave_to_exit.h"

#include <vector>

namespace morphel::tool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

bool leave_to_exit = false;

std::vector<std::shared_ptr<void>>& Kept() {
  // Never destroyed: what it holds is the system's to reclaim.
  static auto* kept = new std::vector<std::shared_ptr<void>>;
  return *kept;
}

}  // namespace

void LeaveObjectsToExit() {
  leave_to_exit = !kSanitized;
}

void LeaveToExit(std::shared_ptr<void> object) {
  if (leave_to_exit && object) Kept().push_back(std::move(object));
}

}  // namespace morphel::tool
