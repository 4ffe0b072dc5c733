#include "morphel/frm/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "morphel/frm/utf8.h"

namespace morphel::frm {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string CheckedUtf8(std::string_view bytes, std::size_t& replaced) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = FirstUtf8Char(bytes).length;
    if (length == 0) {
      out += kReplacement;
      ++replaced;
      bytes.remove_prefix(1);
    } else {
      out += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace

int CodePageForCharset(int charset) {
  switch (charset) {
    case 238:
      return 1250;  // Central European
    case 204:
      return 1251;  // Cyrillic
    case 161:
      return 1253;  // Greek
    case 162:
      return 1254;  // Turkish
    case 177:
      return 1255;  // Hebrew
    case 178:
      return 1256;  // Arabic
    case 186:
      return 1257;  // Baltic
    case 128:
      return 932;  // Japanese
    case 134:
      return 936;  // Simplified Chinese
    case 129:
      return 949;  // Korean
    case 136:
      return 950;  // Traditional Chinese
    case 222:
      return 874;  // Thai
    case 163:
      return 1258;  // Vietnamese
    case 130:
      return 1361;  // Korean (Johab)
    default:
      return 1252;
  }
}

struct CodePageConverter::Handles {
  std::map<int, iconv_t> by_code_page;
  ~Handles() {
    for (auto& [code_page, handle] : by_code_page) {
      if (handle != reinterpret_cast<iconv_t>(-1)) iconv_close(handle);
    }
  }
  iconv_t For(int code_page) {
    auto it = by_code_page.find(code_page);
    if (it == by_code_page.end()) {
      const std::string name = "CP" + std::to_string(code_page);
      it = by_code_page.emplace(code_page, iconv_open("UTF-8", name.c_str())).first;
    }
    return it->second;
  }
};

CodePageConverter::CodePageConverter() : handles_(std::make_unique<Handles>()) {}
CodePageConverter::~CodePageConverter() = default;

bool CodePageConverter::Supports(int code_page) {
  return code_page == 65001 || handles_->For(code_page) != reinterpret_cast<iconv_t>(-1);
}

std::string CodePageConverter::ToUtf8(std::string_view bytes, int code_page) {
  std::size_t replaced = 0;
  return ToUtf8(bytes, code_page, replaced);
}

std::string CodePageConverter::ToUtf8(std::string_view bytes, int code_page,
                                      std::size_t& replaced) {
  if (IsAscii(bytes)) return std::string(bytes);
  if (code_page == 65001) return CheckedUtf8(bytes, replaced);
  iconv_t handle = handles_->For(code_page);
  // A code page this system's iconv lacks: read it as 1252 rather than lose the text.
  if (handle == reinterpret_cast<iconv_t>(-1)) handle = handles_->For(1252);
  if (handle == reinterpret_cast<iconv_t>(-1)) return CheckedUtf8(bytes, replaced);

  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  std::string buffer(bytes.size() * 4 + 16, '\0');
  std::string input(bytes);
  char* in = input.data();
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char* dest = buffer.data();
    std::size_t dest_left = buffer.size();
    const std::size_t done = iconv(handle, &in, &in_left, &dest, &dest_left);
    out.append(buffer.data(), buffer.size() - dest_left);
    if (done != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // An undefined byte or a lead byte with no trail: mark it and go on with the next byte.
    out += kReplacement;
    ++replaced;
    ++in;
    --in_left;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
  }
  // A decoder that composes (1258 holds a letter back for a combining mark that may follow)
  // gives its last character only when told the input has ended.
  char* dest = buffer.data();
  std::size_t dest_left = buffer.size();
  iconv(handle, nullptr, nullptr, &dest, &dest_left);
  out.append(buffer.data(), buffer.size() - dest_left);
  return out;
}

}  // namespace morphel::frm
