#pragma once
// The form files the window tests run over: every example and every realistic fixture.

#include <algorithm>
#include <filesystem>
#include <vector>

namespace morphel::qtfrm {

inline std::vector<std::filesystem::path> FormFiles() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {MORPHEL_EXAMPLES, MORPHEL_FIXTURES "/realistic"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".frm") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace morphel::qtfrm
