#pragma once
// The host's error numbers that Morphel raises or expects, with their standard texts.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "morphel/export.h"

namespace morphel::host {

// Numbers of the host's run-time errors.
enum ErrorNumber : std::int32_t {
  kInvalidCall = 5,             // Invalid procedure call or argument
  kOverflow = 6,                // Overflow
  kOutOfMemory = 7,             // Out of memory
  kSubscriptOutOfRange = 9,     // Subscript out of range
  kDivisionByZero = 11,         // Division by zero
  kTypeMismatch = 13,           // Type mismatch
  kOutOfStackSpace = 28,        // Out of stack space
  kObjectNotSet = 91,           // Object variable or With block variable not set
  kNotAnArray = 343,            // Object not an array
  kAlreadyLoaded = 360,         // Object already loaded
  kInvalidPropertyValue = 380,  // Invalid property value
  kInvalidArrayIndex = 381,     // Invalid property array index
  kSetNotAtRunTime = 382,       // Set not supported at runtime
  kReadOnly = 383,              // Set not supported (read-only property)
  kMinimizedOrMaximized = 384,  // A form can't be moved or sized while minimized or maximized
  kSetNotPermitted = 387,       // Set not permitted
  kObjectRequired = 424,        // Object required
  kNoSuchMember = 438,          // Object doesn't support this property or method
  kWrongArguments = 450,        // Wrong number of arguments or invalid property assignment
  kInvalidPicture = 481,        // Invalid picture
};

// The host's standard text for an error number ("Application-defined or object-defined error"
// for numbers it does not know).
MORPHEL_EXPORT std::string_view StandardMessage(std::int32_t number);

// A host error as a value: what a failed host call returns on the hot path.
struct Failure {
  std::int32_t number = 0;
  friend bool operator==(Failure, Failure) = default;
};

// A host error as an exception: what public methods and property lets raise to their caller.
// `source` names where it arose, as Class::member (may be empty).
class MORPHEL_EXPORT HostError : public std::runtime_error {
 public:
  explicit HostError(std::int32_t number, std::string_view source = {});
  HostError(Failure failure, std::string_view source = {}) : HostError(failure.number, source) {}
  std::int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  std::string_view description() const { return StandardMessage(number_); }

 private:
  std::int32_t number_;
  std::string source_;
};

}  // namespace morphel::host
