#pragma once
// A folder of a fuzz target's own for the files a run writes: made once, emptied by the target
// before each run, removed when the fuzzer exits.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace morphel::fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The process's scratch folder: one fuzz target runs in a process, so one folder serves it.
inline const std::filesystem::path& Scratch(std::string_view prefix) {
  static const ScratchFolder folder(prefix);
  return folder.path();
}

}  // namespace morphel::fuzz
