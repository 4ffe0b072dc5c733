#pragma once
// Reads the text after the '=' of a property line into a Value.

#include <concepts>
#include <expected>
#include <limits>
#include <optional>
#include <string_view>

#include "morphel/frm/document.h"
#include "morphel/frm/read_error.h"

namespace morphel::frm {

// Fails with NoValue, UnclosedString or TextAfterValue; the caller adds file and line.
std::expected<Value, ReadErrorCode> ParseValue(std::string_view text);

// A quoted string at the start of `text`, doubled quotes made single; `rest` gets what follows.
std::expected<std::string, ReadErrorCode> ParseQuoted(std::string_view text,
                                                      std::string_view& rest);

// A file's number as an integer of type T, truncated toward zero; nullopt when T cannot hold it.
// Every conversion of a number read from a file to an integer goes through here or ClampedTo.
template <std::integral T>
std::optional<T> IntegerOf(double number) {
  // Both bounds are powers of two, exact in a double; NaN fails both comparisons.
  constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double kAboveHigh = 2.0 * (static_cast<double>(std::numeric_limits<T>::max() / 2) + 1);
  if (!(number > kLow - 1 && number < kAboveHigh)) return std::nullopt;
  return static_cast<T>(number);
}

// A file's number held within [low, high] and truncated toward zero; NaN gives `low`.
template <std::integral T>
T ClampedTo(double number, T low, T high) {
  if (!(number > static_cast<double>(low))) return low;
  if (!(number < static_cast<double>(high))) return high;
  return static_cast<T>(number);
}

// Blanks (spaces, tabs) removed at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace morphel::frm
