#pragma once
// The host's value type and its conversions, which follow the host's rules.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::host {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// The host's 16-bit Boolean: True is -1 (all bits set), False is 0.
struct Boolean {
  std::int16_t value = 0;
  static constexpr Boolean True() { return {-1}; }
  static constexpr Boolean False() { return {0}; }
  static constexpr Boolean Of(bool b) { return {static_cast<std::int16_t>(b ? -1 : 0)}; }
  friend bool operator==(Boolean, Boolean) = default;
};

enum class VarType { Empty, Boolean, Integer, Long, Single, Double, String, Object };

class MORPHEL_EXPORT Variant {
 public:
  Variant() = default;
  Variant(Boolean b) : v_(b) {}
  Variant(std::int16_t i) : v_(i) {}
  Variant(std::int32_t l) : v_(l) {}
  Variant(float s) : v_(s) {}
  Variant(double d) : v_(d) {}
  Variant(std::string s) : v_(std::move(s)) {}
  Variant(std::string_view s) : v_(std::string(s)) {}
  Variant(const char* s) : v_(std::string(s)) {}
  Variant(ObjectPtr o) : v_(std::move(o)) {}
  // A host Boolean from a C++ bool; a plain bool argument would otherwise pick a number.
  static Variant FromBool(bool b) { return Variant(Boolean::Of(b)); }

  VarType type() const { return static_cast<VarType>(v_.index()); }
  bool IsEmpty() const { return type() == VarType::Empty; }
  bool IsNumeric() const;

  // Conversions, as the host converts: failures carry Overflow (6) or Type mismatch (13).
  Result<std::int16_t> ToInteger() const;  // nearest, ties to even; Overflow past 16 bits
  Result<std::int32_t> ToLong() const {    // nearest, ties to even; Overflow past 32 bits
    // A Long is what geometry is mostly given as: it converts without a call.
    if (const auto* l = std::get_if<std::int32_t>(&v_)) return *l;
    return ConvertToLong();
  }
  Result<float> ToSingle() const;  // Overflow past the single range
  Result<double> ToDouble() const {
    // Positions read back as Single: the common case converts without a call.
    if (const auto* f = std::get_if<float>(&v_)) return static_cast<double>(*f);
    return ConvertToDouble();
  }
  Result<bool> ToBool() const;  // any non-zero number is True; "True"/"False" text
  Result<Boolean> ToBoolean() const;
  Result<std::string> ToText() const;  // plain decimal text for numbers, True/False
  Result<ObjectPtr> ToObject() const;  // Object required (424) for a non-object

  // Direct access for callers that already checked the type.
  const std::string* AsString() const { return std::get_if<std::string>(&v_); }
  std::string* AsString() { return std::get_if<std::string>(&v_); }  // to move the text out
  const ObjectPtr* AsObject() const { return std::get_if<ObjectPtr>(&v_); }

  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  Result<std::int32_t> ConvertToLong() const;
  Result<double> ConvertToDouble() const;

  std::variant<std::monostate, Boolean, std::int16_t, std::int32_t, float, double, std::string,
               ObjectPtr>
      v_;
};

// Plain decimal text of a number: optional minus, digits, a point and fraction digits only
// when there is a fraction; the shortest text that reads back to the same value.
MORPHEL_EXPORT std::string NumberText(double value);
MORPHEL_EXPORT std::string NumberText(float value);

// Reads a number as the host reads numeric text: blanks around it, an optional sign, digits with
// an optional point and exponent, or &H / &O prefixes. Type mismatch (13) for anything else.
MORPHEL_EXPORT Result<double> ParseNumber(std::string_view text);

// Rounds to the nearest whole number, a tie to the even neighbour.
MORPHEL_EXPORT double RoundHalfEven(double value);

// The host's checked narrowing to a signed 32-bit whole number (nearest, ties to even).
MORPHEL_EXPORT Result<std::int32_t> ToLong(double value);

}  // namespace morphel::host
