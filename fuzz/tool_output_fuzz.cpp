// Bytes as a form file, through what the tool prints and draws of it: inspect, preview's table,
// JSON and picture, and check's line and JSON. Each answers with exit code 0 or 1; what reaches
// the terminal is UTF-8 without a control character (C0 but the line end, DEL, C1, the
// bidirectional ones), JSON is UTF-8 without a raw control character, and the picture holds
// nothing that XML 1.0 forbids.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "command.h"
#include "morphel/frm/utf8.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxInput = 64 * 1024;

const fs::path& Folder() {
  return morphel::fuzz::Scratch("morphel_tool_output");
}

bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

enum class Sink { Terminal, Json, Xml };

// Whether `text` is well-formed UTF-8 holding nothing `sink` must not get.
bool Clean(std::string_view text, Sink sink) {
  while (!text.empty()) {
    const morphel::frm::Utf8Char c = morphel::frm::FirstUtf8Char(text);
    if (c.length == 0) return false;
    const char32_t code = c.code;
    const bool line_end = code == '\n' || (sink == Sink::Xml && (code == '\t' || code == '\r'));
    if (code < 0x20 && !line_end) return false;
    if (sink == Sink::Terminal && (code == 0x7F || (code >= 0x80 && code <= 0x9F))) return false;
    if (sink == Sink::Terminal && IsBidiControl(code)) return false;
    if (sink == Sink::Xml && (code == 0xFFFE || code == 0xFFFF)) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

void Run(const std::vector<std::string>& args, Sink out_sink) {
  std::ostringstream out, err;
  const int code = morphel::tool::RunCommandLine(args, out, err);
  if (code != morphel::tool::kDone && code != morphel::tool::kBadInput) std::abort();
  if (!Clean(out.str(), out_sink) || !Clean(err.str(), Sink::Terminal)) std::abort();
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  std::ofstream(folder / "f.frm", std::ios::binary)
      << std::string_view(reinterpret_cast<const char*>(data), size);

  const fs::path back = fs::current_path();
  // libFuzzer writes its corpus between runs, by names relative to where it started.
  fs::current_path(folder);
  Run({"inspect", "f.frm"}, Sink::Terminal);
  Run({"preview", "f.frm", "--scale", "150x50", "--svg", "o.svg"}, Sink::Terminal);
  Run({"preview", "f.frm", "--size", "2000x1500", "--json"}, Sink::Json);
  Run({"check", "f.frm", "--jobs", "1"}, Sink::Terminal);
  Run({"check", "f.frm", "--jobs", "1", "--json"}, Sink::Json);
  const std::string svg = fs::exists("o.svg") ? Slurp("o.svg") : std::string();
  fs::current_path(back);
  if (!Clean(svg, Sink::Xml)) std::abort();
  return 0;
}
