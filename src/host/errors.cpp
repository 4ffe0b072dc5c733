/*
 * Gives run-time error numbers their texts and packs both into an exception. HostError composes
 * its message once, on construction, through Describe, which takes the wording from
 * StandardMessage.
 */
#include "morphel/host/errors.h"

#include <string>

namespace morphel::host {

// The views point to string literals, so they stay valid for the whole run.
std::string_view StandardMessage(std::int32_t number) {
  switch (number) {
    case 5:
      return "Invalid procedure call or argument";
    case 6:
      return "Overflow";
    case 7:
      return "Out of memory";
    case 9:
      return "Subscript out of range";
    case 11:
      return "Division by zero";
    case 13:
      return "Type mismatch";
    case 28:
      return "Out of stack space";
    case 91:
      return "Object variable or With block variable not set";
    case 343:
      return "Object not an array";
    case 360:
      return "Object already loaded";
    case 380:
      return "Invalid property value";
    case 381:
      return "Invalid property array index";
    case 382:
      return "Set not supported at runtime";
    case 383:
      return "Set not supported (read-only property)";
    case 384:
      return "A form can't be moved or sized while minimized or maximized";
    case 387:
      return "Set not permitted";
    case 424:
      return "Object required";
    case 438:
      return "Object doesn't support this property or method";
    case 450:
      return "Wrong number of arguments or invalid property assignment";
    case 481:
      return "Invalid picture";
    // An unlisted number gets this general text, so a message is never empty.
    default:
      return "Application-defined or object-defined error";
  }
}

namespace {
// 11 with the source "Line1" gives "error 11: Division by zero (Line1)"; an empty source drops the
// parentheses.
std::string Describe(std::int32_t number, std::string_view source) {
  std::string text =
      "error " + std::to_string(number) + ": " + std::string(StandardMessage(number));
  if (!source.empty()) text += " (" + std::string(source) + ")";
  return text;
}
}  // namespace

// Number and source are also kept apart, so a handler need not take the message to pieces.
HostError::HostError(std::int32_t number, std::string_view source)
    : std::runtime_error(Describe(number, source)), number_(number), source_(source) {}

}  // namespace morphel::host
