// Bytes as a Visual Basic project, App.vbp, in a folder of its own beside two forms, read by
// `morphel check App.vbp` as the tool reads any project. Whatever its lines, each form it names
// is read at most once, each is answered by one line, read or refused, and the summary counts
// them; nothing may crash, hang or wait for a reader.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "command.h"
#include "form_sources.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxInput = 16 * 1024;

constexpr std::string_view kForm =
    "VERSION 5.00\r\n"
    "Begin VB.Form frmMain\r\n"
    "   ClientHeight    =   3195\r\n"
    "   ClientWidth     =   4680\r\n"
    "   Begin VB.CommandButton cmdOK\r\n"
    "      Height          =   495\r\n"
    "      Left            =   3240\r\n"
    "      Top             =   2520\r\n"
    "      Width           =   1215\r\n"
    "   End\r\n"
    "End\r\n";

const fs::path& Folder() {
  return morphel::fuzz::Scratch("morphel_project");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  fs::create_directories(folder / "Forms");
  std::ofstream(folder / "frmMain.frm", std::ios::binary) << kForm;
  std::ofstream(folder / "Forms" / "Second.frm", std::ios::binary) << kForm;
  std::ofstream(folder / "App.vbp", std::ios::binary)
      << std::string_view(reinterpret_cast<const char*>(data), size);

  const fs::path back = fs::current_path();
  // libFuzzer writes its corpus between runs, by names relative to where it started.
  fs::current_path(folder);
  const auto sources = morphel::tool::FindForms({"App.vbp"}, std::uint64_t{1} << 20);
  std::ostringstream out, err;
  const int code = morphel::tool::RunCommandLine({"check", "App.vbp", "--jobs", "2"}, out, err);
  fs::current_path(back);

  if (code != morphel::tool::kDone && code != morphel::tool::kBadInput) std::abort();
  // A project that names no form at all is said so, once.
  if (sources.empty()) {
    if (code != morphel::tool::kBadInput || !out.str().empty() ||
        err.str().find('\n') + 1 != err.str().size()) {
      std::abort();
    }
    return 0;
  }
  if (!err.str().empty()) std::abort();
  // One line per form, then the summary.
  const std::string text = out.str();
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != sources.size() + 1) {
    std::abort();
  }
  std::istringstream lines(text);
  std::string line;
  for (std::size_t i = 0; i < sources.size() && std::getline(lines, line); ++i) {
    if (!line.starts_with("read     ") && !line.starts_with("refused  ")) std::abort();
  }
  return 0;
}
