// The UTF-8 walker the reader checks texts with and the tool's outputs show them with.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/frm/utf8.h"

namespace {

using morphel::frm::FirstUtf8Char;

TEST(FrmUtf8, FirstCharacterOrNoneAtTheEdgesOfWellFormed) {
  const struct {
    std::string_view text;
    char32_t code;  // when well-formed
    std::size_t length;
  } cases[] = {
      {"Ab", U'A', 1},
      {std::string_view("\0x", 2), 0, 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xC3\xA9t", U'é', 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xEF\xBF\xBD", 0xFFFD, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      // Not well-formed: a lone continuation, overlong forms, surrogates, past U+10FFFF,
      // cut off, a continuation that is not one.
      {"\x80", 0, 0},
      {"\xBF", 0, 0},
      {"\xC0\x80", 0, 0},
      {"\xC1\xBF", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},
      {"\xED\xA0\x80", 0, 0},
      {"\xED\xBF\xBF", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
      {"\xF4\x90\x80\x80", 0, 0},
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
      {"\xC3", 0, 0},
      {"\xE2\x82", 0, 0},
      {"\xF0\x9F\x98", 0, 0},
      {"\xC3(", 0, 0},
      {"\xE2\x82(", 0, 0},
      {"\xF0\x9F\x98(", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const auto got = FirstUtf8Char(c.text);
    EXPECT_EQ(got.length, c.length);
    if (c.length != 0) {
      EXPECT_EQ(static_cast<std::uint32_t>(got.code), static_cast<std::uint32_t>(c.code));
    }
  }
}

}  // namespace
