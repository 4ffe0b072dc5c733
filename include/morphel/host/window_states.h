#pragma once
// The host's window states: how a form is shown, as its WindowState member reads and takes them.

#include <cstdint>
#include <optional>

namespace morphel::host {

enum WindowState : std::int16_t {
  kWindowNormal = 0,
  kWindowMinimized = 1,
  kWindowMaximized = 2,
};

// The state a WindowState value names; nothing for a value the host does not know.
constexpr std::optional<WindowState> WindowStateFrom(std::int64_t value) {
  switch (value) {
    case kWindowNormal:
    case kWindowMinimized:
    case kWindowMaximized:
      return static_cast<WindowState>(value);
    default:
      return std::nullopt;
  }
}

}  // namespace morphel::host
