// Bytes as the tool's command line, one argument a line, run in a folder of its own that holds a
// form and a project naming it. Whatever the words, the tool answers with one of its exit codes;
// a usage error is one line on standard error and nothing on standard output, and no output
// holds a control character that could drive a terminal. An argument with a '/' or a ".." is
// skipped: what the tool reads and writes stays in its folder.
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
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxInput = 4096;
constexpr std::size_t kMostArguments = 24;

constexpr std::string_view kForm =
    "VERSION 5.00\r\n"
    "Begin VB.Form frmMain\r\n"
    "   Caption         =   \"Main\"\r\n"
    "   ClientHeight    =   3195\r\n"
    "   ClientWidth     =   4680\r\n"
    "   ScaleHeight     =   3195\r\n"
    "   ScaleWidth      =   4680\r\n"
    "   Begin VB.CommandButton cmdOK\r\n"
    "      Caption         =   \"OK\"\r\n"
    "      Height          =   495\r\n"
    "      Left            =   3240\r\n"
    "      Tag             =   \"ex_top\"\r\n"
    "      Top             =   2520\r\n"
    "      Width           =   1215\r\n"
    "   End\r\n"
    "   Begin VB.Line linRule\r\n"
    "      X1              =   120\r\n"
    "      X2              =   4560\r\n"
    "      Y1              =   2400\r\n"
    "      Y2              =   2400\r\n"
    "   End\r\n"
    "End\r\n";

constexpr std::string_view kProject =
    "Type=Exe\r\nForm=frmMain.frm\r\nForm=FRMMAIN.FRM\r\nForm=Gone.frm\r\nForm=App.vbp\r\n"
    "Startup=\"frmMain\"\r\n";

const fs::path& Folder() {
  return morphel::fuzz::Scratch("morphel_command_line");
}

void Lay(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  std::ofstream(folder / "frmMain.frm", std::ios::binary) << kForm;
  std::ofstream(folder / "App.vbp", std::ios::binary) << kProject;
}

bool HasTerminalControls(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\n') || u == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::vector<std::string> args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && args.size() < kMostArguments) {
    const auto newline = rest.find('\n');
    const std::string_view arg = rest.substr(0, newline);
    if (arg.find('/') == std::string_view::npos && arg.find("..") == std::string_view::npos) {
      args.emplace_back(arg);
    }
    if (newline == std::string_view::npos) break;
    rest.remove_prefix(newline + 1);
  }
  const fs::path& folder = Folder();
  Lay(folder);
  const fs::path back = fs::current_path();
  // libFuzzer writes its corpus between runs, by names relative to where it started.
  fs::current_path(folder);
  std::ostringstream out, err;
  const int code = morphel::tool::RunCommandLine(args, out, err);
  fs::current_path(back);
  const std::string out_text = out.str();
  const std::string err_text = err.str();
  if (code != morphel::tool::kDone && code != morphel::tool::kBadInput &&
      code != morphel::tool::kUsage) {
    std::abort();
  }
  if (code == morphel::tool::kUsage) {
    if (!out_text.empty() || !err_text.starts_with("morphel: ") || !err_text.ends_with('\n') ||
        err_text.find('\n') + 1 != err_text.size()) {
      std::abort();
    }
  }
  if (HasTerminalControls(out_text) || HasTerminalControls(err_text)) std::abort();
  return 0;
}
