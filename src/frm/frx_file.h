#pragma once
// Finding the .frx file a form refers to, in the form's own folder only.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace morphel::frm {

// The bytes of `name` beside `form_path`, letter case ignored, or why not: "not found beside the
// form", "outside the form's folder" (.., a root, a drive, a link out), "not a file", "too
// large", "cannot be read".
std::expected<std::string, std::string> ReadFrxBeside(const std::filesystem::path& form_path,
                                                      std::string_view name,
                                                      std::uint64_t max_bytes);

}  // namespace morphel::frm
