/*
 * Reads a picture's pixel size from its header bytes without decoding the image. PixelSizeOf picks
 * the layout by format, leaves the JPEG segment walk to JpegSize, and puts every result through
 * one range check. PictureIn finds the picture stored for a property.
 */
#include <optional>

#include "frx_bytes.h"
#include "morphel/frm/file_data.h"
#include "morphel/host/names.h"

namespace morphel::frm {

namespace {

// A JPEG's size is in its first start-of-frame segment, after any number of others.
std::optional<PixelSize> JpegSize(std::string_view data) {
  std::size_t at = 2;
  while (at + 4 <= data.size()) {
    if (static_cast<unsigned char>(data[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(data[at + 1]);
    if (marker == 0xFF) {  // fill bytes before a marker
      ++at;
      continue;
    }
    const auto length = U16At(data, at + 2);
    if (!length) return std::nullopt;
    // JPEG stores the high byte first, the reverse of U16At: bytes 00 10 come as 0x1000 and swap
    // to 16.
    const std::uint16_t segment = static_cast<std::uint16_t>(*length >> 8 | (*length & 0xFF) << 8);
    // C4, C8 and CC lie in the range but hold no frame size.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Marker (2 bytes), length (2) and precision (1) precede the height; the width follows it.
      const auto height = U16At(data, at + 5);
      const auto width = U16At(data, at + 7);
      if (!height || !width) return std::nullopt;
      const auto swap = [](std::uint16_t v) { return (v >> 8 | (v & 0xFF) << 8) & 0xFFFF; };
      return PixelSize{swap(*width), swap(*height)};
    }
    // The length counts its own two bytes, so less than 2 is malformed. With length 16 at offset
    // 2, the next marker is at 20.
    if (segment < 2) return std::nullopt;
    at += 2 + std::size_t{segment};
  }
  return std::nullopt;
}

}  // namespace

// The first match wins. The pointer goes into `file_data`, so it lasts only while that vector is
// unchanged; null means no match.
const Picture* PictureIn(const std::vector<FileData>& file_data, std::string_view property) {
  for (const FileData& data : file_data) {
    if (host::SameName(data.property, property)) return &data.picture;
  }
  return nullptr;
}

std::optional<PixelSize> PixelSizeOf(const Picture& picture) {
  const std::string_view data = picture.bytes;
  std::optional<PixelSize> size;
  switch (picture.format) {
    case PictureFormat::Bitmap: {
      const auto width = U32At(data, 18);
      const auto height = U32At(data, 22);
      if (width && height) {
        // Rows from the top are written with a negative height.
        const auto h = static_cast<std::int32_t>(*height);
        // Widened before negation, as -2147483648 has no positive 32-bit counterpart.
        size = PixelSize{static_cast<std::int64_t>(static_cast<std::int32_t>(*width)),
                         h < 0 ? -static_cast<std::int64_t>(h) : h};
      }
      break;
    }
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
      // The first image of the directory; 0 stands for 256.
      if (data.size() >= 8) {
        const int width = static_cast<unsigned char>(data[6]);
        const int height = static_cast<unsigned char>(data[7]);
        size = PixelSize{width == 0 ? 256 : width, height == 0 ? 256 : height};
      }
      break;
    case PictureFormat::Gif: {
      const auto width = U16At(data, 6);
      const auto height = U16At(data, 8);
      if (width && height) size = PixelSize{*width, *height};
      break;
    }
    case PictureFormat::Jpeg:
      size = JpegSize(data);
      break;
    case PictureFormat::None:
    case PictureFormat::Metafile:
      break;
  }
  // Formats without a size here and headers cut short arrive empty; zero, negative or oversized
  // dimensions are refused too.
  if (!size || size->width <= 0 || size->height <= 0 || size->width > 65535 ||
      size->height > 65535) {
    return std::nullopt;
  }
  return size;
}

}  // namespace morphel::frm
