/*
 * Converts variants between the host's types and reads and writes its number texts. Strings become
 * numbers through ParseNumber, and whole numbers are made from fractions by ToLong, which rounds
 * with RoundHalfEven before it checks the range. The narrower conversions build on the wider ones,
 * so rounding and overflow follow the same rules throughout. Failures come back as error results,
 * not as exceptions.
 */
#include "morphel/host/variant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "morphel/host/names.h"

namespace morphel::host {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Infinities and NaN
// come back unchanged.
double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

Result<std::int32_t> ToLong(double value) {
  // NaN would pass both range comparisons below and reach the cast, which is undefined for it.
  if (std::isnan(value)) return Fail(kOverflow);
  const double r = RoundHalfEven(value);
  // Checked after rounding: 2147483647.4 still fits, while 2147483647.5 rounds up to an even
  // number that does not.
  if (r < -2147483648.0 || r > 2147483647.0) return Fail(kOverflow);
  return static_cast<std::int32_t>(r);
}

namespace {

template <class T>
std::string FixedText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // also for -0: the host writes no sign on zero
  // Fixed notation writes out every zero, so tiny doubles need well over 300 characters; 512 holds
  // any of them.
  char buffer[512];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  return std::string(buffer, end);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// &H and &O literals: up to 16 bits they read as an Integer, longer (or with a trailing &) as a
// Long, so &HFFFF is -1 and &H8000000F& is a negative Long, as the host reads them.
Result<double> ParseRadix(std::string_view digits, int base) {
  bool force_long = false;
  if (!digits.empty() && digits.back() == '&') {
    force_long = true;
    digits.remove_suffix(1);
  }
  if (digits.empty()) return Fail(kTypeMismatch);
  std::uint64_t value = 0;
  for (char c : digits) {
    int d;
    if (IsDigit(c)) {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return Fail(kTypeMismatch);
    }
    // The loop accepts hex digits for both bases, and this test refuses 8, 9 and the letters in an
    // octal literal.
    if (d >= base) return Fail(kTypeMismatch);
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // Tested at each digit, so `value` never exceeds 32 bits before the next multiplication and
    // the 64-bit sum cannot wrap.
    if (value > 0xFFFFFFFFull) return Fail(kOverflow);
  }
  if (!force_long && value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

}  // namespace

std::string NumberText(double value) {
  return FixedText(value);
}
// Not the same as widening to double first: 0.1f is written "0.1", where its double value would
// need many more digits.
std::string NumberText(float value) {
  return FixedText(value);
}

Result<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && text[0] == '&') {
    // Setting this bit lower-cases an ASCII letter, so &H and &h both match.
    const char p = static_cast<char>(text[1] | 0x20);
    if (p == 'h') return ParseRadix(text.substr(2), 16);
    if (p == 'o') return ParseRadix(text.substr(2), 8);
    return Fail(kTypeMismatch);
  }
  bool negative = false;
  // from_chars accepts no '+', so the sign is taken off here and applied at the end. A second sign
  // then fails for lack of digits.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Validate the shape first: from_chars alone would accept "inf", "nan" and hex floats.
  std::size_t i = 0;
  // Counts digits on both sides of the point, so "5." and ".5" pass and "." alone does not.
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return Fail(kTypeMismatch);
  bool negative_exponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    std::size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return Fail(kTypeMismatch);
  }
  if (i != text.size()) return Fail(kTypeMismatch);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars uses one code for too large and too small, so the exponent's sign decides: 1e999
  // overflows, 1e-999 gives 0.
  if (ec == std::errc::result_out_of_range) {
    if (!negative_exponent) return Fail(kOverflow);
    value = 0;  // underflow reads as zero
  } else if (ec != std::errc{} || end != text.data() + text.size()) {
    return Fail(kTypeMismatch);
  }
  return negative ? -value : value;
}

// Asks for the stored type, not whether a conversion would work: a String "5" and an Empty are not
// numeric, though both convert to a double.
bool Variant::IsNumeric() const {
  switch (type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
      return true;
    default:
      return false;
  }
}

Result<double> Variant::ConvertToDouble() const {
  switch (type()) {
    case VarType::Empty:
      return 0.0;
    case VarType::Boolean:
      return static_cast<double>(std::get<Boolean>(v_).value);
    case VarType::Integer:
      return static_cast<double>(std::get<std::int16_t>(v_));
    case VarType::Long:
      return static_cast<double>(std::get<std::int32_t>(v_));
    case VarType::Single:
      return static_cast<double>(std::get<float>(v_));
    case VarType::Double:
      return std::get<double>(v_);
    case VarType::String:
      return ParseNumber(std::get<std::string>(v_));
    case VarType::Object:
      return Fail(kTypeMismatch);
  }
  return Fail(kTypeMismatch);
}

Result<std::int32_t> Variant::ConvertToLong() const {
  switch (type()) {
    case VarType::Empty:
      return 0;
    case VarType::Boolean:
      return std::get<Boolean>(v_).value;
    case VarType::Integer:
      return std::get<std::int16_t>(v_);
    case VarType::Long:
      return std::get<std::int32_t>(v_);
    // Single, Double and String go through double and are rounded, so the string "2.5" gives 2.
    // Whole types are returned above without that detour.
    default:
      break;
  }
  auto d = ToDouble();
  if (!d) return std::unexpected(d.error());
  // The qualifier is needed, as the member ToLong would hide the free function.
  return host::ToLong(*d);
}

Result<std::int16_t> Variant::ToInteger() const {
  auto l = ToLong();
  if (!l) return std::unexpected(l.error());
  // The value is already rounded here: 32767.4 fits, 32767.5 overflows.
  if (*l < -32768 || *l > 32767) return Fail(kOverflow);
  return static_cast<std::int16_t>(*l);
}

Result<float> Variant::ToSingle() const {
  if (type() == VarType::Single) return std::get<float>(v_);
  auto d = ToDouble();
  if (!d) return std::unexpected(d.error());
  // Only finite values can overflow; infinities and NaN exist in float as well and pass through.
  if (std::isfinite(*d) && std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return Fail(kOverflow);
  }
  return static_cast<float>(*d);
}

Result<bool> Variant::ToBool() const {
  // The words are matched in any case with blanks around them ignored. Other strings must be
  // numbers, and any number but zero is true.
  if (type() == VarType::String) {
    const std::string_view text = Trim(std::get<std::string>(v_));
    if (SameName(text, "True")) return true;
    if (SameName(text, "False")) return false;
  }
  auto d = ToDouble();
  // Every failed conversion becomes a type mismatch, even an overflow such as from "1e999".
  if (!d) return Fail(kTypeMismatch);
  return *d != 0;
}

Result<Boolean> Variant::ToBoolean() const {
  auto b = ToBool();
  if (!b) return std::unexpected(b.error());
  return Boolean::Of(*b);
}

Result<std::string> Variant::ToText() const {
  switch (type()) {
    case VarType::Empty:
      // Empty is "" as text but 0 as a number.
      return std::string();
    case VarType::Boolean:
      return std::string(std::get<Boolean>(v_).value ? "True" : "False");
    case VarType::Integer:
      return std::to_string(std::get<std::int16_t>(v_));
    case VarType::Long:
      return std::to_string(std::get<std::int32_t>(v_));
    case VarType::Single:
      return NumberText(std::get<float>(v_));
    case VarType::Double:
      return NumberText(std::get<double>(v_));
    case VarType::String:
      return std::get<std::string>(v_);
    case VarType::Object:
      return Fail(kTypeMismatch);
  }
  return Fail(kTypeMismatch);
}

Result<ObjectPtr> Variant::ToObject() const {
  if (const auto* o = std::get_if<ObjectPtr>(&v_)) {
    // Two different errors: a variant holding a null object is "not set", and one holding no
    // object at all is "required".
    if (!*o) return Fail(kObjectNotSet);
    return *o;
  }
  return Fail(kObjectRequired);
}

}  // namespace morphel::host
