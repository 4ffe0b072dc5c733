#pragma once
// The C++ blocks of the README's tour, for the tests that compile and run them as written.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morphel::testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ```cpp blocks of "## A tour of the C++ API", without the fences, up to the next section or
// to the Qt windows built from form files (those need the qtfrm library and Qt's UI tools).
inline std::vector<std::string> TourSnippets(const std::string& readme) {
  std::vector<std::string> blocks;
  const auto start = readme.find("## A tour of the C++ API");
  if (start == std::string::npos) return blocks;
  const auto end =
      std::min(readme.find("\n## ", start + 1), readme.find("**Form files as Qt windows**", start));
  const std::string tour = readme.substr(start, end - start);
  const std::string open = "```cpp\n";
  for (auto at = tour.find(open); at != std::string::npos; at = tour.find(open, at)) {
    const auto body = at + open.size();
    const auto close = tour.find("```", body);
    if (close == std::string::npos) break;
    blocks.push_back(tour.substr(body, close - body));
    at = close + 3;
  }
  return blocks;
}

}  // namespace morphel::testing
