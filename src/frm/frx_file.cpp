/*
 * Turns the file name written in a form into the bytes of a file in or below the form's folder.
 * ReadFrxBeside first refuses names that leave the folder by their text alone, then walks the rest
 * part by part, with EntryOf choosing the directory entry for each. Only then are links resolved
 * and Inside asked whether the real file still lies below the real folder, so the read comes last
 * and uses the resolved path.
 */
#include "frx_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

#include "morphel/frm/reader.h"

namespace morphel::frm {

namespace {

// The sizes must be compared first, because std::equal is given no end for `b` and would read past
// it.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of `folder` named `name` (the exact name first, else one differing in case only).
std::optional<std::filesystem::path> EntryOf(const std::filesystem::path& folder,
                                             std::string_view name) {
  std::error_code error;
  const std::filesystem::path exact = folder / std::string(name);
  // symlink_status does not follow a link, so a link with a missing target still counts as an
  // entry here and fails later in canonical.
  if (std::filesystem::symlink_status(exact, error).type() !=
          std::filesystem::file_type::not_found &&
      !error) {
    return exact;
  }
  // A folder that cannot be opened or read further ends the search as if the name were absent. Of
  // several entries that differ in case only, the first in directory order wins.
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    if (SameLetters(entries->path().filename().string(), name)) return entries->path();
  }
  return std::nullopt;
}

// Compares whole parts, so /a/forms2/x is not inside /a/forms as a prefix test on the text would
// say. The folder itself is not inside either: at least one part must remain. Both paths must be
// canonical.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto it = path.begin();
  for (const auto& part : folder) {
    if (it == path.end() || *it != part) return false;
    ++it;
  }
  return it != path.end();
}

}  // namespace

std::expected<std::string, std::string> ReadFrxBeside(const std::filesystem::path& form_path,
                                                      std::string_view name,
                                                      std::uint64_t max_bytes) {
  constexpr std::string_view kOutside = "outside the form's folder";
  constexpr std::string_view kNotFound = "not found beside the form";
  std::string written(name);
  std::replace(written.begin(), written.end(), '\\', '/');
  // A drive (C:), a root or a parent leaves the folder, however the rest goes on.
  if (written.empty()) return std::unexpected(std::string(kNotFound));
  // A colon is refused wherever it stands, not only after a drive letter.
  if (written.front() == '/' || written.find(':') != std::string::npos) {
    return std::unexpected(std::string(kOutside));
  }
  std::filesystem::path folder = form_path.parent_path();
  // A form path without a folder, such as Form1.frm, means the current directory.
  if (folder.empty()) folder = ".";
  std::filesystem::path found = folder;
  for (const auto& part : std::filesystem::path(written)) {
    const std::string text = part.string();
    // A trailing slash yields an empty part. A name like "./" leaves `found` at the folder itself,
    // which Inside then refuses.
    if (text.empty() || text == ".") continue;
    // Refused even where the path would come back in, as in sub/../Form1.frx.
    if (text == "..") return std::unexpected(std::string(kOutside));
    auto entry = EntryOf(found, text);
    if (!entry) return std::unexpected(std::string(kNotFound));
    found = std::move(*entry);
  }
  std::error_code error;
  // The folder is resolved too, since it may itself be reached through a link and would then share
  // no prefix with the real file.
  const auto real_folder = std::filesystem::canonical(folder, error);
  if (error) return std::unexpected(std::string(kNotFound));
  const auto real_file = std::filesystem::canonical(found, error);
  if (error) return std::unexpected(std::string(kNotFound));
  if (!Inside(real_file, real_folder)) return std::unexpected(std::string(kOutside));
  if (!std::filesystem::is_regular_file(real_file, error)) {
    return std::unexpected(std::string("not a file"));
  }
  auto bytes = ReadFileBytes(real_file, max_bytes);
  if (!bytes) {
    return std::unexpected(bytes.error().code == ReadErrorCode::TooLarge
                               ? std::string("too large")
                               : std::string("cannot be read"));
  }
  return std::move(*bytes);
}

}  // namespace morphel::frm
