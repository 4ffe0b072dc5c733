#pragma once
// The code section of a form file (what follows the form's last End): its Sub procedures, and
// the rest as written, for a converted project to carry as comments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morphel::tool {

struct Procedure {
  std::string name;                // cmdOK_Click, as written
  std::string parameters;          // "Index As Integer", as written
  std::vector<std::string> lines;  // the procedure from its Sub line to its End Sub, as written
  std::int64_t line = 0;           // of its Sub line in the file
};

struct CodeSection {
  std::vector<Procedure> procedures;  // the Subs, in file order
  std::vector<std::string> rest;      // every other line but the Attribute lines, in order
};

// The code section of a form file's text (UTF-8); empty when the file has none. A Sub without
// its End Sub runs to the end of the file.
CodeSection ReadCodeSection(std::string_view text);

// `name` split at its last underscore into the object and the event ("cmd_OK_Click" ->
// "cmd_OK", "Click"); both empty when it has no underscore inside it.
std::pair<std::string, std::string> SplitEventName(std::string_view name);

// The lines as C++ line comments, each "// " + the line: nothing in the text can end the comment
// early or join the next line to it (a backslash or ??/ at the end gets " //" behind it), and
// what can trouble a compiler or a reader (control characters, bidirectional controls) is shown
// escaped.
std::string AsLineComments(const std::vector<std::string>& lines, std::string_view indent);

}  // namespace morphel::tool
