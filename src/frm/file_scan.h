#pragma once
// A first look at a form file before it is parsed a chunk at a time.

#include <cstdint>
#include <filesystem>

namespace morphel::frm {

// What a scan of a regular file found: whether it can be parsed a chunk at a time (within the
// limit, no NUL byte, read without fault) and whether it starts with a byte order mark.
struct FileScan {
  bool streamable = false;
  bool marked = false;
};

// Reads a regular file through once; anything else is not streamable.
FileScan ScanFile(const std::filesystem::path& path, std::uint64_t max_bytes);

}  // namespace morphel::frm
