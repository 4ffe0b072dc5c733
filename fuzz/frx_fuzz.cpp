// Bytes as a .frx file: the first 16 bytes give the offsets of eight properties (a picture, a
// third-party picture, a list, its item data, a $ caption, a plain text, a tag, data of no known
// kind), the rest is the file they refer to. Nothing may crash, leak, hang or read outside it.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "morphel/frm/file_data.h"
#include "morphel/frm/reader.h"

namespace {

using namespace morphel;

constexpr std::size_t kMaxInput = 256 * 1024;
constexpr std::size_t kOffsets = 8;
constexpr const char* kProperties[kOffsets] = {"Picture",  "ButtonFace", "List", "ItemData",
                                               "$Caption", "Text",       "Tag",  "ExtraData"};

std::string FormText(std::string_view offsets) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string text = "VERSION 5.00\nBegin VB.Form F\n   Begin VB.ListBox L\n";
  for (std::size_t i = 0; i < kOffsets; ++i) {
    const unsigned offset = static_cast<unsigned char>(offsets[2 * i]) |
                            static_cast<unsigned char>(offsets[2 * i + 1]) << 8;
    std::string_view name = kProperties[i];
    const bool dollar = name.starts_with('$');
    if (dollar) name.remove_prefix(1);
    text += "      " + std::string(name) + " = " + (dollar ? "$" : "") + "\"F.frx\":";
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[offset >> shift & 0xF];
    text += "\n";
  }
  return text + "   End\nEnd\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 * kOffsets || size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto document = frm::ParseDocument(FormText(bytes.substr(0, 2 * kOffsets)), "F.frm");
  if (!document) __builtin_trap();
  // A copy of exactly the file's bytes: a read past its end is one the sanitizer sees.
  const std::string frx(bytes.substr(2 * kOffsets));
  frm::ResolveFileData(
      *document, [&](std::string_view) -> std::expected<std::string, std::string> { return frx; });
  for (const frm::FileData& file_data : document->form.children.front().file_data) {
    if (file_data.picture.bytes.size() > frx.size() + 14) __builtin_trap();
    (void)frm::MimeTypeOf(file_data.picture.format);
    (void)frm::PixelSizeOf(file_data.picture);
  }
  return 0;
}
