// Bytes as the code section of a form, through what a converted project makes of it without a
// compiler: the procedures found in it, the slots and names they become, and the comments that
// carry the code. Every name handed out must be a plain C++ identifier (no keyword, none taken
// twice in any letter case, none reserved), and no comment may end early, join the next line or
// hold a control character.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../tools/morphel/project_code.h"
#include "../tools/morphel/project_names.h"
#include "morphel/frm/utf8.h"
#include "morphel/host/names.h"

namespace {

using namespace morphel;

constexpr std::size_t kMaxInput = 64 * 1024;

// Kept apart from the sanitizer's own list, so that a word it forgets is seen here.
constexpr std::string_view kKeywords[] = {
    "alignas",  "alignof",  "and",     "asm",     "auto",      "bool",      "break",    "case",
    "catch",    "char",     "class",   "concept", "const",     "constexpr", "continue", "co_await",
    "decltype", "default",  "delete",  "do",      "double",    "else",      "enum",     "explicit",
    "export",   "extern",   "false",   "float",   "for",       "friend",    "goto",     "if",
    "inline",   "int",      "long",    "mutable", "namespace", "new",       "noexcept", "not",
    "nullptr",  "operator", "or",      "private", "protected", "public",    "register", "requires",
    "return",   "short",    "signed",  "sizeof",  "static",    "struct",    "switch",   "template",
    "this",     "throw",    "true",    "try",     "typedef",   "typeid",    "typename", "union",
    "unsigned", "using",    "virtual", "void",    "volatile",  "while",     "xor",      "signals",
    "slots",    "emit",     "qApp",    "qDebug",  "NULL"};

bool ValidIdentifier(std::string_view name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  if (name.find("__") != std::string_view::npos) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || (std::isalnum(u) == 0 && c != '_')) return false;
  }
  return std::none_of(std::begin(kKeywords), std::end(kKeywords),
                      [&](std::string_view keyword) { return host::SameName(keyword, name); });
}

// The identifiers handed out for `names`, checked one by one against those before.
void TakeAll(const std::vector<std::string>& names, std::string_view fallback,
             const std::vector<std::string>& reserved) {
  tool::IdentifierSet set;
  std::set<std::string> given;
  for (const std::string& name : reserved) {
    set.Reserve(name);
    given.insert(host::AsciiLower(name));
  }
  for (const std::string& name : names) {
    // A name that is an identifier already, and not yet given, is kept as it is.
    const bool kept = tool::IsPlainIdentifier(name) && !given.contains(host::AsciiLower(name));
    const std::string identifier = set.Take(name, fallback);
    if (!ValidIdentifier(identifier) || !tool::IsPlainIdentifier(identifier) ||
        !given.insert(host::AsciiLower(identifier)).second || (kept && identifier != name)) {
      std::fprintf(stderr, "'%s' became '%s'\n", name.c_str(), identifier.c_str());
      __builtin_trap();
    }
  }
}

// U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069: what reorders a line's text.
bool Bidirectional(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void CheckComments(const std::vector<std::string>& lines) {
  const std::string text = tool::AsLineComments(lines, "  ");
  std::size_t count = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) __builtin_trap();  // every line is ended
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    ++count;
    if (!line.starts_with("  //")) __builtin_trap();
    // What the compiler joins to the next line: a backslash (or ??/) before trailing blanks.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.ends_with('\\') || line.ends_with("?\?/")) __builtin_trap();
    for (std::string_view walk = line; !walk.empty();) {
      const frm::Utf8Char c = frm::FirstUtf8Char(walk);
      if (c.length == 0) __builtin_trap();  // no byte that is not UTF-8
      if ((c.code < 0x20 && c.code != '\t') || (c.code >= 0x7F && c.code <= 0x9F) ||
          Bidirectional(c.code)) {
        __builtin_trap();
      }
      walk.remove_prefix(c.length);
    }
  }
  // One comment line for each line, whatever it held.
  if (count != lines.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The code follows the form's outermost End.
  const std::string text = "VERSION 5.00\nBegin VB.Form F\nEnd\n" + std::string(bytes);
  const tool::CodeSection code = tool::ReadCodeSection(text);

  std::vector<std::string> names;
  std::vector<std::string> objects;
  for (const tool::Procedure& procedure : code.procedures) {
    if (procedure.name.empty() || procedure.lines.empty() || procedure.line < 4) __builtin_trap();
    // The name is written in the procedure's header, which its lines begin with.
    std::string written;
    for (const std::string& line : procedure.lines) written += line + "\n";
    if (written.find(procedure.name) == std::string::npos) __builtin_trap();
    names.push_back(procedure.name);
    const auto [object, event] = tool::SplitEventName(procedure.name);
    if (!object.empty() && object + "_" + event != procedure.name) __builtin_trap();
    if (!object.empty()) objects.push_back(object);
    CheckComments(procedure.lines);
  }
  CheckComments(code.rest);
  // The raw lines too, with what the splitter never hands on: CR and NUL inside a line.
  std::vector<std::string> raw;
  for (std::string_view rest = bytes; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    raw.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  CheckComments(raw);

  // Slots and names, as the converter takes them: the procedures' names beside the form's own,
  // every line's first word as a control's name, the objects as classes.
  TakeAll(names, "Event", {"ui_", "morphel_", "area_", "area", "d_ptr", "frmMain"});
  TakeAll(raw, "control", {"centralwidget", "menubar", "separator", "mdiArea"});
  TakeAll(objects, "Form", {"forms", "startup", "pictures"});
  return 0;
}
