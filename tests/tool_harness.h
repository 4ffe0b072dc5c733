#pragma once
// Runs the morphel tool as a user would, from a folder of form files, for the tool's tests.

#include <expat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace morphel::tool_test {

struct ToolRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of this test process's own (ctest runs the tests side by side), removed when the
// process ends.
inline std::filesystem::path Scratch(std::string_view name) {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("morphel_tool_test_" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path / name;
}

// The tool beside this test program in the build tree, unless MORPHEL_TOOL names another.
inline std::string ToolPath() {
  if (const char* path = std::getenv("MORPHEL_TOOL")) return path;
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "tools" / "morphel" / "morphel").string();
}

// Runs `command` with the shell in `folder`, capturing its output and exit code.
inline ToolRun RunInShell(const std::string& folder, const std::string& command) {
  const auto err_file = Scratch("stderr.txt");
  const std::string line = "cd '" + folder + "' && " + command + " 2>'" + err_file.string() + "'";
  ToolRun run;
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = Slurp(err_file);
  return run;
}

// Runs the tool with `args` (shell words) in `folder`, capturing its output and exit code.
inline ToolRun RunTool(const std::string& folder, const std::string& args) {
  return RunInShell(folder, "'" + ToolPath() + "' " + args);
}

// What an XML parser says is wrong with `xml`; empty when it is well-formed.
inline std::string XmlProblem(const std::string& xml) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  std::string problem;
  if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_ERROR) {
    problem = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
              std::to_string(XML_GetCurrentLineNumber(parser));
  }
  XML_ParserFree(parser);
  return problem;
}

}  // namespace morphel::tool_test
