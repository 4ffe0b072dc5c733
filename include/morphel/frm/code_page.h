#pragma once
// The ANSI code pages form files are written in, and their conversion to UTF-8.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "morphel/export.h"

namespace morphel::frm {

// The Windows code page of a font's Charset (238 -> 1250 ...); 1252 for any other value.
MORPHEL_EXPORT int CodePageForCharset(int charset);

// Converts text in a Windows code page to UTF-8 through iconv. Bytes the code page does not
// define become U+FFFD; code page 65001 checks UTF-8 the same way. Keeps one iconv handle per
// code page, so one converter serves a whole file.
class MORPHEL_EXPORT CodePageConverter {
 public:
  CodePageConverter();
  ~CodePageConverter();
  CodePageConverter(const CodePageConverter&) = delete;
  CodePageConverter& operator=(const CodePageConverter&) = delete;

  std::string ToUtf8(std::string_view bytes, int code_page);
  // The same, counting in `replaced` the bytes that became U+FFFD.
  std::string ToUtf8(std::string_view bytes, int code_page, std::size_t& replaced);
  // Whether this system's iconv converts the code page (else ToUtf8 reads it as 1252).
  bool Supports(int code_page);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace morphel::frm
