#pragma once
// Reads the text form files of the Visual Basic 6 designer into a Document.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/frm/document.h"
#include "morphel/frm/read_error.h"

namespace morphel::frm {

// What one file may ask for. The defaults are far above any form the designer saves.
struct ReadLimits {
  std::uint64_t max_bytes = std::uint64_t{64} << 20;  // larger files are refused as too large
  std::uint64_t max_controls = 100'000;               // controls on one form, menus included
  // Every text in this code page (one this system's iconv lacks reads as 1252); 0: the one the
  // file itself points to.
  int code_page = 0;
};

// Parses the bytes of a form file; `file_name` names it in errors. Texts come out in UTF-8,
// converted from the file's one code page (see ChooseCodePage), or from `limits.code_page`.
MORPHEL_EXPORT std::expected<Document, ReadError> ParseDocument(std::string_view bytes,
                                                                std::string_view file_name,
                                                                const ReadLimits& limits = {});

// Reads a whole file of at most `max_bytes` (a device or a pipe: refused once more was read);
// the errors are CannotOpen, with the reason, and TooLarge.
MORPHEL_EXPORT std::expected<std::string, ReadError> ReadFileBytes(
    const std::filesystem::path& path, std::uint64_t max_bytes);

// Reads a form file from disk and parses it; errors name the path as given. A file past
// `limits.max_bytes` is refused before it is read (a device or a pipe: once that much was read).
// The data its properties keep in .frx files beside it is read too (see file_data.h). A plain
// file is parsed as it is read, never held whole.
MORPHEL_EXPORT std::expected<Document, ReadError> ReadDocument(const std::filesystem::path& path,
                                                               const ReadLimits& limits = {});

}  // namespace morphel::frm
