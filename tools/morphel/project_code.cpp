#include "project_code.h"

#include <cctype>
#include <tuple>

#include "morphel/host/names.h"
#include "terminal_text.h"
#include "trimmed.h"

namespace morphel::tool {

namespace {

// The first word of `text` and the rest after it, trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
  text = Trimmed(text);
  std::size_t end = 0;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) ||
                               text[end] == '_' || static_cast<unsigned char>(text[end]) >= 0x80)) {
    ++end;
  }
  return {text.substr(0, end), Trimmed(text.substr(end))};
}

bool IsWord(std::string_view word, std::string_view wanted) {
  return host::SameName(word, wanted);
}

// The name and parameters of "[Private|Public|Friend] [Static] Sub Name(parameters)", or
// nothing when the line declares no Sub.
bool SubHeader(std::string_view line, std::string& name, std::string& parameters) {
  auto [word, rest] = FirstWord(line);
  if (IsWord(word, "Private") || IsWord(word, "Public") || IsWord(word, "Friend")) {
    std::tie(word, rest) = FirstWord(rest);
  }
  if (IsWord(word, "Static")) std::tie(word, rest) = FirstWord(rest);
  if (!IsWord(word, "Sub")) return false;
  auto [sub_name, after] = FirstWord(rest);
  if (sub_name.empty()) return false;
  name = std::string(sub_name);
  parameters.clear();
  if (!after.empty() && after.front() == '(') {
    const std::size_t close = after.rfind(')');
    parameters = std::string(Trimmed(
        after.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
  }
  return true;
}

// Whether the line's last statement is End Sub: "End Sub", "End Sub ' done", or one written
// behind others after a colon ("Private Sub A(): x = 1: End Sub"). Colons and apostrophes in
// strings are text.
bool IsEndSub(std::string_view line) {
  std::size_t statement = 0;
  std::size_t code_end = line.size();
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && line[i] == ':') {
      statement = i + 1;
    } else if (!quoted && line[i] == '\'') {
      code_end = i;
      break;
    }
  }
  auto [word, rest] = FirstWord(line.substr(statement, code_end - statement));
  if (!IsWord(word, "End")) return false;
  auto [what, after] = FirstWord(rest);
  return IsWord(what, "Sub") && after.empty();
}

// Where the form's outermost Begin ... End ends: the code starts on the next line.
std::size_t CodeStart(const std::vector<std::string_view>& lines) {
  int depth = 0;
  bool begun = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto [word, rest] = FirstWord(lines[i]);
    if (IsWord(word, "Begin")) {
      ++depth;
      begun = true;
    } else if (IsWord(word, "End") && rest.empty() && begun) {
      if (--depth == 0) return i + 1;
    }
  }
  return lines.size();
}

}  // namespace

CodeSection ReadCodeSection(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  CodeSection code;
  Procedure* open = nullptr;
  for (std::size_t i = CodeStart(lines); i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (open != nullptr) {
      open->lines.emplace_back(line);
      if (IsEndSub(line)) open = nullptr;
      continue;
    }
    // A header may go on over lines that end in " _".
    std::string header(line);
    std::size_t last = i;
    while (Trimmed(header).ends_with(" _") && last + 1 < lines.size()) {
      header = std::string(Trimmed(header));
      header.pop_back();
      header += lines[++last];
    }
    Procedure procedure;
    if (SubHeader(header, procedure.name, procedure.parameters)) {
      procedure.line = static_cast<std::int64_t>(i) + 1;
      for (std::size_t j = i; j <= last; ++j) procedure.lines.emplace_back(lines[j]);
      i = last;
      code.procedures.push_back(std::move(procedure));
      open = &code.procedures.back();
      if (IsEndSub(header)) open = nullptr;
      continue;
    }
    if (IsWord(FirstWord(line).first, "Attribute")) continue;
    // The blank lines between procedures, once they are gone, are one blank line.
    if (Trimmed(line).empty() && !code.rest.empty() && Trimmed(code.rest.back()).empty()) continue;
    code.rest.emplace_back(line);
  }
  // Nothing but blank lines is no code to carry.
  while (!code.rest.empty() && Trimmed(code.rest.back()).empty()) code.rest.pop_back();
  while (!code.rest.empty() && Trimmed(code.rest.front()).empty())
    code.rest.erase(code.rest.begin());
  return code;
}

std::pair<std::string, std::string> SplitEventName(std::string_view name) {
  const std::size_t underscore = name.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == name.size()) {
    return {};
  }
  return {std::string(name.substr(0, underscore)), std::string(name.substr(underscore + 1))};
}

std::string AsLineComments(const std::vector<std::string>& lines, std::string_view indent) {
  std::string out;
  for (const std::string& line : lines) {
    std::string shown;
    // Tabs are kept as they are; everything else a terminal or a compiler could take for more
    // than text is escaped.
    std::string_view rest = line;
    while (true) {
      const std::size_t tab = rest.find('\t');
      shown += Printable(rest.substr(0, tab));
      if (tab == std::string_view::npos) break;
      shown += '\t';
      rest.remove_prefix(tab + 1);
    }
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\t')) shown.pop_back();
    // A backslash before the end of a line would join the next line to the comment, and so
    // would ??/ where trigraphs are read.
    if (shown.ends_with('\\') || shown.ends_with("?\?/")) shown += " //";
    out += indent;
    out += shown.empty() ? "//" : "// " + shown;
    out += '\n';
  }
  return out;
}

}  // namespace morphel::tool
