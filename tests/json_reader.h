/*
 * Turns JSON text into a tree of values by recursive descent, and compares and prints such trees
 * for test assertions. ParseJson runs one Parser over the text: Value reads at the shared offset,
 * calls itself for elements and members, and leaves the offset just past what it read, so Document
 * can insist that only whitespace remains. Malformed text that the parser detects throws, while a
 * lookup that finds nothing returns a shared kMissing value, so lookups can be chained unchecked.
 * HasMembers builds on both, parsing the expected text and looking each of its members up in the
 * actual value.
 */
#pragma once
// A small JSON reader for the tool's tests, so they assert on values rather than on how the text
// happens to be spaced: ParseJson, lookups that say what is missing, and a comparison of the
// members a test cares about.

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morphel::tool_test {

// `kind` says which of the other fields counts; the rest keep their defaults. The parser sets a
// kind on each value it returns, so kMissing comes only from a default-constructed Json.
struct Json {
  enum class Kind { kMissing, kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kMissing;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;                            // an array's
  std::vector<std::pair<std::string, Json>> members;  // an object's, in order

  // A member, or a Json of kind kMissing.
  const Json& operator[](std::string_view key) const {
    // The first match wins when a name is repeated. A value that is no object has no members and
    // so gives kMissing too.
    for (const auto& [name, value] : members) {
      if (name == key) return value;
    }
    return Missing();
  }
  const Json& operator[](std::size_t i) const { return i < items.size() ? items[i] : Missing(); }
  bool IsNull() const { return kind == Kind::kNull; }

  // Equal values; objects are equal with the same members in any order.
  friend bool operator==(const Json& a, const Json& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Kind::kMissing:
      case Kind::kNull:
        return true;
      case Kind::kBool:
        return a.boolean == b.boolean;
      case Kind::kNumber:
        return a.number == b.number;
      case Kind::kString:
        return a.text == b.text;
      case Kind::kArray:
        return a.items == b.items;
      case Kind::kObject:
        // With equal counts, looking up each member of `a` in `b` is enough for any order. A name
        // absent from `b` yields kMissing, which equals no parsed value, not even null.
        if (a.members.size() != b.members.size()) return false;
        for (const auto& [name, value] : a.members) {
          if (!(b[name] == value)) return false;
        }
        return true;
    }
    return false;
  }

  static const Json& Missing() {
    // Lookups return references, so the value for "not found" has to outlive the call; this one
    // lasts for the rest of the program.
    static const Json missing;
    return missing;
  }
};

// The value as JSON text, compact (for failure messages).
inline std::string ToText(const Json& value) {
  switch (value.kind) {
    case Json::Kind::kMissing:
      return "<missing>";
    case Json::Kind::kNull:
      return "null";
    case Json::Kind::kBool:
      return value.boolean ? "true" : "false";
    case Json::Kind::kNumber: {
      // to_chars writes the shortest text that reads back as the same double, at most 24
      // characters, so 32 are enough and the error code is not needed.
      char buffer[32];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.number).ptr;
      return std::string(buffer, end);
    }
    case Json::Kind::kString:
      return "\"" + value.text + "\"";
    case Json::Kind::kArray: {
      std::string out = "[";
      for (std::size_t i = 0; i < value.items.size(); ++i) {
        out += (i ? ", " : "") + ToText(value.items[i]);
      }
      return out + "]";
    }
    case Json::Kind::kObject: {
      std::string out = "{";
      for (std::size_t i = 0; i < value.members.size(); ++i) {
        out +=
            (i ? ", \"" : "\"") + value.members[i].first + "\": " + ToText(value.members[i].second);
      }
      return out + "}";
    }
  }
  return "?";
}

// GoogleTest prints values in failed assertions through this operator. It must stay in Json's
// namespace to be found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const Json& value) {
  return out << ToText(value);
}

namespace json_detail {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Json Document() {
    Json value = Value();
    Space();
    if (at_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw std::runtime_error("JSON: " + std::string(what) + " at offset " + std::to_string(at_));
  }
  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }
  // Skips whitespace even when `c` is not there; a false result leaves the offset at the next
  // significant character.
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }
  // Skips no whitespace, which CodePoint relies on for the second half of a pair. It ignores what
  // follows the word: "nullx" passes here, and the caller then fails on the "x".
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  Json Value() {
    Space();
    if (at_ >= text_.size()) Fail("a value expected");
    Json value;
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      value.kind = Json::Kind::kObject;
      // The empty object is handled first because the loop demands a member on each turn. That
      // also rejects a trailing comma, as a string must follow it.
      if (Take('}')) return value;
      do {
        // String does not skip whitespace itself, so the offset must already be on the quote.
        Space();
        std::string name = String();
        Expect(':');
        value.members.emplace_back(std::move(name), Value());
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      ++at_;
      value.kind = Json::Kind::kArray;
      if (Take(']')) return value;
      do {
        value.items.push_back(Value());
      } while (Take(','));
      Expect(']');
    } else if (c == '"') {
      value.kind = Json::Kind::kString;
      value.text = String();
    } else if (Word("null")) {
      value.kind = Json::Kind::kNull;
    } else if (Word("true")) {
      value.kind = Json::Kind::kBool;
      value.boolean = true;
    } else if (Word("false")) {
      value.kind = Json::Kind::kBool;
    } else {
      // Anything not recognised above is tried as a number, so stray characters and numbers too
      // large for a double both end in "a value expected".
      value.kind = Json::Kind::kNumber;
      const char* begin = text_.data() + at_;
      const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value.number);
      if (error != std::errc() || end == begin) Fail("a value expected");
      at_ += static_cast<std::size_t>(end - begin);
    }
    return value;
  }

  // Starts on the opening quote, ends just past the closing one and returns the text with its
  // escapes decoded.
  std::string String() {
    if (at_ >= text_.size() || text_[at_] != '"') Fail("a string expected");
    ++at_;
    std::string out;
    while (true) {
      if (at_ >= text_.size()) Fail("an unterminated string");
      const char c = text_[at_++];
      if (c == '"') return out;
      // The cast matters where char is signed: bytes of UTF-8 sequences, 0x80 and up, would be
      // negative and be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) Fail("an unterminated escape");
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          Utf8(CodePoint(), out);
          break;
        default:
          Fail("an unknown escape");
      }
    }
  }

  std::uint32_t Hex4() {
    if (at_ + 4 > text_.size()) Fail("a short \\u escape");
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "12g4" is caught
    // only by checking that all four were used.
    if (error != std::errc() || end != text_.data() + at_ + 4) Fail("a bad \\u escape");
    at_ += 4;
    return value;
  }
  std::uint32_t CodePoint() {
    const std::uint32_t high = Hex4();
    if (high < 0xD800 || high > 0xDBFF) return high;
    if (!Word("\\u")) Fail("a lone surrogate");
    const std::uint32_t low = Hex4();
    if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate");
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
  }
  // The lead byte carries the top bits and each later byte six more: 0xE9 becomes 0xC0 | 3 and
  // 0x80 | 0x29, the bytes C3 A9.
  static void Utf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // A view, not a copy: the caller's text must outlive the parser.
  std::string_view text_;
  // Offset of the next unread character, never past the end of the text; Fail reports it.
  std::size_t at_ = 0;
};

}  // namespace json_detail

// The document `text` holds; throws std::runtime_error saying what and where when it is not
// JSON.
inline Json ParseJson(std::string_view text) {
  return json_detail::Parser(text).Document();
}

// Success when every member of `expected` (an object as JSON text) is in `actual` with the same
// value; the failure names each member that differs.
inline ::testing::AssertionResult HasMembers(const Json& actual, std::string_view expected) {
  const Json wanted = ParseJson(expected);
  std::string differences;
  // Only the expected members are visited, so extra ones in `actual` are ignored at this level.
  // Nested objects go through ==, so they must match in full.
  for (const auto& [name, value] : wanted.members) {
    if (!(actual[name] == value)) {
      differences += "\n  " + name + ": " + ToText(actual[name]) + ", expected " + ToText(value);
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "in " << ToText(actual) << differences;
}

}  // namespace morphel::tool_test
