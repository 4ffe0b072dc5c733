/*
 * Classifies the text after a property's '=' as a string, a file reference, a number or a word,
 * and splits off a trailing comment. ParseValue goes by the first characters: quoted text passes
 * through ParseQuoted, and the rest is tried as hex, then as decimal, and is otherwise a word.
 * `raw` keeps the value as written whatever the form. Nothing is kept between calls, and
 * ParseQuoted and TrimBlanks also serve the reader directly.
 */
#include "value_parser.h"

#include <cstdint>
#include <string>

#include "morphel/host/variant.h"

namespace morphel::frm {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// &H1F, &HFFFF (an Integer, so -1), &H8000000F& (a Long): the host's typing of hex literals.
bool ParseHex(std::string_view text, double& number) {
  if (text.size() < 3 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h')) return false;
  text.remove_prefix(2);
  const bool long_suffix = text.ends_with('&');
  if (long_suffix) text.remove_suffix(1);
  // Eight hex digits fill 32 bits exactly, so the sum below cannot overflow.
  if (text.empty() || text.size() > 8) return false;
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // The suffix decides for short literals: &HFFFF is -1, but &HFFFF& is 65535.
  if (!long_suffix && value <= 0xFFFF) {
    number = static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
  } else {
    number = static_cast<double>(static_cast<std::int32_t>(value));
  }
  return true;
}

// Decimal numbers, written with a point or (by designers on some locales) a comma.
bool ParseDecimal(std::string_view text, double& number) {
  std::string copy(text);
  const auto comma = copy.find(',');
  if (comma != std::string::npos) {
    // A comma beside a point, or a second comma, is no decimal sign: `1,5` is 1.5, while `1,2,3`
    // ends up as a word.
    if (copy.find('.') != std::string::npos || copy.find(',', comma + 1) != std::string::npos) {
      return false;
    }
    copy[comma] = '.';
  }
  // ParseNumber also knows octal literals, so &O17 arrives here and gives 15.
  auto parsed = host::ParseNumber(copy);
  if (!parsed) return false;
  number = *parsed;
  return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::expected<std::string, ReadErrorCode> ParseQuoted(std::string_view text,
                                                      std::string_view& rest) {
  std::string out;
  // The first character is skipped without a look, so the caller must have seen the quote. `rest`
  // is written only on success.
  std::size_t i = 1;  // past the opening quote
  while (i < text.size()) {
    if (text[i] == '"') {
      // The pair is tested before the closing quote, otherwise the first of two quotes would end
      // the string.
      if (i + 1 < text.size() && text[i + 1] == '"') {
        out += '"';
        i += 2;
        continue;
      }
      rest = text.substr(i + 1);
      return out;
    }
    out += text[i++];
  }
  return std::unexpected(ReadErrorCode::UnclosedString);
}

std::expected<Value, ReadErrorCode> ParseValue(std::string_view text) {
  text = TrimBlanks(text);
  Value value;
  if (text.empty() || text.front() == '\'') return std::unexpected(ReadErrorCode::NoValue);

  std::string_view rest;
  if (text.front() == '"' || text.starts_with("$\"")) {
    // A leading '$' stays in `raw` but is not part of `text`.
    const std::size_t quote = text.front() == '$' ? 1 : 0;
    auto quoted = ParseQuoted(text.substr(quote), rest);
    if (!quoted) return std::unexpected(quoted.error());
    value.form = ValueForm::String;
    value.text = std::move(*quoted);
    if (rest.starts_with(':')) {
      std::size_t digits = 1;
      std::uint32_t offset = 0;
      // Takes at most eight digits, which fit in 32 bits. `:00FF` gives offset 255; a ninth digit
      // is left in `rest` and fails as TextAfterValue.
      while (digits < rest.size() && HexDigit(rest[digits]) >= 0 && digits <= 8) {
        offset = offset * 16 + static_cast<std::uint32_t>(HexDigit(rest[digits]));
        ++digits;
      }
      if (digits == 1) return std::unexpected(ReadErrorCode::TextAfterValue);
      value.form = ValueForm::FileRef;
      value.offset = offset;
      rest.remove_prefix(digits);
    }
    // Taken before `rest` is trimmed, so `raw` holds the quotes and the offset but no blanks after
    // them.
    value.raw = std::string(text.substr(0, text.size() - rest.size()));
    rest = TrimBlanks(rest);
    if (!rest.empty() && rest.front() != '\'') {
      return std::unexpected(ReadErrorCode::TextAfterValue);
    }
  } else {
    // Outside quotes the first apostrophe starts the comment: `-1  'True` gives the number -1 and
    // the comment "True".
    const auto apostrophe = text.find('\'');
    const std::string_view written = TrimBlanks(text.substr(0, apostrophe));
    if (written.empty()) return std::unexpected(ReadErrorCode::NoValue);
    rest = apostrophe == std::string_view::npos ? std::string_view{} : text.substr(apostrophe);
    value.raw = std::string(written);
    if (ParseHex(written, value.number) || ParseDecimal(written, value.number)) {
      value.form = ValueForm::Number;
    } else {
      value.form = ValueForm::Word;
    }
  }
  if (rest.starts_with('\'')) value.comment = std::string(TrimBlanks(rest.substr(1)));
  return value;
}

}  // namespace morphel::frm
