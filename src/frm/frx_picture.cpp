/*
 * Unwraps a picture block and names the format of the image inside it. DecodePicture bounds the
 * block, finds the signature with SignatureAt, cuts out the data and asks PictureFormatOf about
 * its first bytes. Data it does not know gets a second chance in BitmapFileOf, which puts a file
 * header before a bare bitmap. LooksLikePicture makes the signature test alone, without checking
 * any size.
 */
#include <algorithm>

#include "frx_blocks.h"

namespace morphel::frm {

namespace {

// The explicit length keeps the two NUL bytes, which a view made from the bare literal would drop.
constexpr std::string_view kSignature{"lt\0\0", 4};
constexpr std::size_t kClassIdSize = 16;
constexpr std::size_t kFileHeaderSize = 14;

// Where the signature lies in a block's body: at its start, or after a class id; npos if not.
std::size_t SignatureAt(std::string_view body) {
  if (body.starts_with(kSignature)) return 0;
  if (body.size() >= kClassIdSize + kSignature.size() &&
      body.substr(kClassIdSize, kSignature.size()) == kSignature) {
    return kClassIdSize;
  }
  return std::string_view::npos;
}

// Written byte by byte, lowest first, so the result does not depend on the machine's byte order.
void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A device-independent bitmap without its file header (as some writers keep it) gets one, so
// that the bytes are a .bmp file like the others.
std::optional<std::string> BitmapFileOf(std::string_view dib) {
  const auto header_size = U32At(dib, 0);
  // The accepted header sizes all keep the bit count, compression and colours used at the offsets
  // read below.
  if (!header_size || (*header_size != 40 && *header_size != 108 && *header_size != 124)) {
    return std::nullopt;
  }
  const auto bit_count = U16At(dib, 14);
  const auto compression = U32At(dib, 16);
  const auto colours_used = U32At(dib, 32);
  if (!bit_count || !compression || !colours_used) return std::nullopt;
  std::uint64_t palette = *colours_used;
  // Zero colours used means a full palette at 8 bits or fewer: 4 bits give 16 entries, 64 bytes,
  // so with a 40-byte header the pixels start at 14 + 40 + 64 = 118. The sums are 64-bit, so a
  // huge colour count cannot wrap past the check against `total`.
  if (palette == 0 && *bit_count <= 8) palette = std::uint64_t{1} << *bit_count;
  std::uint64_t pixels = kFileHeaderSize + *header_size + palette * 4;
  if (*header_size == 40 && (*compression == 3 || *compression == 6)) pixels += 12;
  const std::uint64_t total = kFileHeaderSize + dib.size();
  if (pixels > total || total > 0xFFFFFFFFu) return std::nullopt;
  std::string file = "BM";
  PutU32(file, static_cast<std::uint32_t>(total));
  // The two reserved 16-bit fields of the file header.
  PutU32(file, 0);
  PutU32(file, static_cast<std::uint32_t>(pixels));
  file += dib;
  return file;
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view data) {
  using namespace std::string_view_literals;
  if (data.starts_with("BM")) return PictureFormat::Bitmap;
  // The sv suffix matters: as a plain C string this literal would end at its first NUL, be empty
  // and match any data.
  if (data.starts_with("\0\0\1\0"sv)) return PictureFormat::Icon;
  if (data.starts_with("\0\0\2\0"sv)) return PictureFormat::Cursor;
  if (data.starts_with("GIF87a") || data.starts_with("GIF89a")) return PictureFormat::Gif;
  if (data.starts_with("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  // A placeable metafile, a plain one (in memory or on disk), an enhanced one.
  if (data.starts_with("\xD7\xCD\xC6\x9A") || data.starts_with("\1\0\x09\0"sv) ||
      data.starts_with("\2\0\x09\0"sv) ||
      (data.starts_with("\1\0\0\0"sv) && data.size() >= 44 && data.substr(40, 4) == " EMF")) {
    return PictureFormat::Metafile;
  }
  return PictureFormat::None;
}

bool LooksLikePicture(std::string_view frx, std::uint32_t offset) {
  if (offset > frx.size()) return false;
  const std::string_view rest = frx.substr(offset);
  // Twelve bytes are the least a block takes: its size, the signature and the data's size.
  if (rest.size() < 12) return false;
  // Twenty bytes, a class id and the signature, are as far as SignatureAt looks.
  const std::string_view head = rest.substr(4, std::min<std::size_t>(rest.size() - 4, 20));
  return SignatureAt(head) != std::string_view::npos;
}

std::expected<Picture, FrxFault> DecodePicture(std::string_view frx, std::uint32_t offset) {
  if (offset >= frx.size()) return std::unexpected(FrxFault::PastEnd);
  const auto block_size = U32At(frx, offset);
  if (!block_size) return std::unexpected(FrxFault::Short);
  // Everything after this is read from `body`, so a data size running past its block is Short even
  // where the file goes on.
  const auto body = BytesAt(frx, std::size_t{offset} + 4, *block_size);
  if (!body) return std::unexpected(FrxFault::Short);
  const std::size_t signature = SignatureAt(*body);
  if (signature == std::string_view::npos) return std::unexpected(FrxFault::Malformed);
  const std::size_t size_at = signature + kSignature.size();
  const auto data_size = U32At(*body, size_at);
  if (!data_size) return std::unexpected(FrxFault::Short);
  // A block without data is a success with a default Picture, not a fault; the model builder takes
  // it as no picture.
  if (*data_size == 0) return Picture{};
  const auto data = BytesAt(*body, size_at + 4, *data_size);
  if (!data) return std::unexpected(FrxFault::Short);
  Picture picture;
  picture.format = PictureFormatOf(*data);
  // A bare bitmap starts with its header size, which matches none of the known first bytes, so
  // trying the formats first cannot misread one.
  if (picture.format != PictureFormat::None) {
    picture.bytes = std::string(*data);
    return picture;
  }
  if (auto file = BitmapFileOf(*data)) {
    picture.format = PictureFormat::Bitmap;
    picture.bytes = std::move(*file);
    return picture;
  }
  return std::unexpected(FrxFault::Malformed);
}

}  // namespace morphel::frm
