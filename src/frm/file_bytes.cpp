// Reading a form file's bytes: whole, or scanned first for a parse a chunk at a time.

#include <cctype>
#include <cerrno>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

#include "file_scan.h"
#include "morphel/frm/reader.h"

namespace morphel::frm {

namespace {

// Why a file that is not there as a readable file cannot be opened, in the reader's words.
std::string CannotOpenReason(const std::filesystem::path& path) {
  std::error_code error;
  (void)std::filesystem::status(path, error);
  switch (error.value()) {
    case 0:
    case EACCES:
    case EPERM:
      return "no permission to read it";
    case ENOENT:
    case ENOTDIR:
      return "no such file";
    case ELOOP:
      return "a loop of symbolic links";
    case ENAMETOOLONG:
      return "the name is too long";
    default: {
      std::string text = error.message();
      if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      }
      return text;
    }
  }
}

}  // namespace

std::expected<std::string, ReadError> ReadFileBytes(const std::filesystem::path& path,
                                                    std::uint64_t max_bytes) {
  const auto cannot = [&](std::string why) {
    return std::unexpected(ReadError{ReadErrorCode::CannotOpen, path.string(), 0, std::move(why)});
  };
  const auto too_large = [&] {
    return std::unexpected(
        ReadError{ReadErrorCode::TooLarge, path.string(), 0, std::to_string(max_bytes)});
  };
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return cannot("it is a folder");
  // A file's size is known before it is read; a device or a pipe is read only up to the limit.
  std::uintmax_t size = 0;
  if (std::filesystem::is_regular_file(path, ignored)) {
    size = std::filesystem::file_size(path, ignored);
    if (ignored) size = 0;
    if (size > max_bytes) return too_large();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return cannot(CannotOpenReason(path));
  // Chunk by chunk, so that a stream past the limit is refused before the text grows past it.
  std::string content;
  // A limit raised past the memory there is (a device read up to a terabyte) ends here, said.
  try {
    content.reserve(static_cast<std::size_t>(size));
    std::string chunk(std::size_t{1} << 20, '\0');
    while (in) {
      in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      const auto got = static_cast<std::size_t>(in.gcount());
      if (content.size() + got > max_bytes) return too_large();
      content.append(chunk.data(), got);
    }
  } catch (const std::bad_alloc&) {
    return std::unexpected(ReadError{ReadErrorCode::OutOfMemory, path.string(), 0, {}});
  }
  if (in.bad()) return cannot("read failed");
  return content;
}

FileScan ScanFile(const std::filesystem::path& path, std::uint64_t max_bytes) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  FileScan scan;
  std::string chunk(std::size_t{1} << 20, '\0');
  std::uint64_t total = 0;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::string_view read(chunk.data(), got);
    if (total == 0) scan.marked = read.starts_with("\xEF\xBB\xBF");
    total += got;
    if (total > max_bytes || read.find('\0') != std::string_view::npos) return {};
  }
  scan.streamable = !in.bad();
  return scan;
}

}  // namespace morphel::frm
