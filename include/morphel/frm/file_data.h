#pragma once
// The binary data the designer keeps in the .frx file beside a form: pictures, list items and
// long texts, read into the Document where the form file refers to them ("Form1.frx":0000).

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/document.h"

namespace morphel::frm {

// The bytes of the .frx file a form names, or why there are none ("not found beside the form").
using FrxOpener = std::function<std::expected<std::string, std::string>(std::string_view name)>;

// Reads every file reference of `document` through `open` (each file once): pictures, List and
// ItemData go to their block's `file_data`, long texts become String values in the block's code
// page. A reference that cannot be read keeps its FileRef value and gets a line, once per file,
// in `document.data_notes`.
MORPHEL_EXPORT void ResolveFileData(Document& document, const FrxOpener& open);

// The same with the files beside `form_path`, names matched without regard to letter case; a
// reference that leaves the form's folder (.., an absolute path, a link out) is refused, and a
// file past `max_bytes` is not read.
MORPHEL_EXPORT void ResolveFileData(Document& document, const std::filesystem::path& form_path,
                                    std::uint64_t max_bytes);

struct PixelSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// A picture's size in pixels from its header (the first image of an icon); null for None, a
// metafile, and a header that gives no size from 1 to 65535.
MORPHEL_EXPORT std::optional<PixelSize> PixelSizeOf(const Picture& picture);

// The picture the .frx gave `property` among `file_data` (Picture, Icon ...), or null.
MORPHEL_EXPORT const Picture* PictureIn(const std::vector<FileData>& file_data,
                                        std::string_view property);

// The MIME type of a picture's bytes (image/bmp ...); empty for None and Metafile.
MORPHEL_EXPORT std::string_view MimeTypeOf(PictureFormat format);

}  // namespace morphel::frm
