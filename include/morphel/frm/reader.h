#pragma once
// Reads the text form files of the Visual Basic 6 designer into a Document.

#include <expected>
#include <filesystem>
#include <string_view>

#include "morphel/frm/document.h"
#include "morphel/frm/read_error.h"

namespace morphel::frm {

// Parses the bytes of a form file; `file_name` names it in errors. Texts come out in UTF-8,
// converted from the code page of each control's font Charset (1252 when none is given).
std::expected<Document, ReadError> ParseDocument(std::string_view bytes,
                                                 std::string_view file_name);

// Reads a form file from disk and parses it; errors name the path as given.
std::expected<Document, ReadError> ReadDocument(const std::filesystem::path& path);

}  // namespace morphel::frm
