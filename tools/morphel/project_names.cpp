#include "project_names.h"

#include <algorithm>
#include <cctype>

#include "morphel/host/names.h"

namespace morphel::tool {

namespace {

// C++ keywords and alternative tokens, the macros of Qt's headers that take plain words, and the
// macros GCC defines in its GNU modes (CMake's default): none may name a widget or a class.
constexpr std::string_view kTaken[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr",
    "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast",
    "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "while", "xor", "xor_eq", "final", "override", "import", "module",
    // Qt's keywords and what uic's classes hold besides the widgets.
    "signals", "slots", "emit", "foreach", "forever", "Ui", "setupUi", "retranslateUi",
    // Namespaces the generated code and uic's name from inside its classes.
    "std", "Qt", "forms",
    // GCC in its GNU modes, and the C library's macros.
    "linux", "unix", "i386", "NULL", "EOF", "assert", "errno", "stdin", "stdout", "stderr", "main",
    // Macros of Qt's and of the C library's headers that <QtWidgets> brings in, in lower or mixed
    // case (those in capitals are kept out whole, by AllCapitals).
    "qApp", "qGuiApp", "qDebug", "qInfo", "qWarning", "qCritical", "qFatal", "qCDebug", "qCInfo",
    "qCWarning", "qCCritical", "qMove", "qPrintable", "qUtf8Printable", "qUtf16Printable", "alloca",
    "assert_perror", "offsetof", "va_arg", "va_copy", "va_end", "va_start", "math_errhandling",
    "issubnormal", "sched_priority", "strdupa", "strndupa", "timeradd", "timerclear", "timercmp",
    "timerisset", "timersub", "pthread_cleanup_pop", "pthread_cleanup_push", "htobe16", "htobe32",
    "htobe64", "htole16", "htole32", "htole64", "be16toh", "be32toh", "be64toh", "le16toh",
    "le32toh", "le64toh", "L_tmpnam", "L_ctermid", "L_cuserid", "P_tmpdir"};

std::string Lower(std::string_view text) {
  return host::AsciiLower(text);
}

bool ClassLike(std::string_view name);

// A name in capitals (EPERM, INT_MAX, GL_BLEND, SIGNAL) is how the headers name their macros, by
// the thousand: none is taken as it is. One that ends in an underscore is no macro's.
bool AllCapitals(std::string_view name) {
  return !name.ends_with('_') && std::none_of(name.begin(), name.end(), [](char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
  });
}

// The C library's macros in mixed case that come in families: PRId64, SCNx8, M_PIl, SYS_read.
bool MacroFamily(std::string_view name) {
  const bool format = (name.starts_with("PRI") || name.starts_with("SCN")) && name.size() > 3 &&
                      std::string_view("diouxX").find(name[3]) != std::string_view::npos;
  return format || name.starts_with("M_") || name.starts_with("SYS_");
}

bool Reserved(std::string_view name) {
  // One look-up per name: a form may hold a hundred thousand controls.
  static const std::set<std::string> kLower = [] {
    std::set<std::string> lower;
    for (std::string_view taken : kTaken) lower.insert(Lower(taken));
    return lower;
  }();
  return kLower.contains(Lower(name)) || ClassLike(name) || AllCapitals(name) || MacroFamily(name);
}

// A Qt class's name (QWidget) as a member of uic's class would hide the class from the members
// declared after it.
bool ClassLike(std::string_view name) {
  if (name.size() < 2 || name[0] != 'Q' || !std::isupper(static_cast<unsigned char>(name[1]))) {
    return false;
  }
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Qt's macros all start so; so do the generated program's own names.
bool ReservedPrefix(std::string_view name) {
  // Compared as written: Q_OBJECT and QT_VERSION are macros, qt_metacall a member, Qt_ neither.
  return name.starts_with("Q_") || name.starts_with("QT_") || name.starts_with("qt_") ||
         Lower(name).starts_with("morphel");
}

std::string Cleaned(std::string_view name, std::string_view fallback) {
  std::string out;
  for (const char c : name) {
    const bool word =
        std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
    if (word) {
      out += c;
    } else if (!out.empty() && out.back() != '_') {
      out += '_';  // one underscore for any run of others: "__" is the compiler's
    }
  }
  while (!out.empty() && out.back() == '_' && !name.ends_with('_')) out.pop_back();
  if (out.empty()) return std::string(fallback);
  if (std::isdigit(static_cast<unsigned char>(out.front())))
    out.insert(0, std::string(fallback) + "_");
  return out;
}

}  // namespace

bool IsPlainIdentifier(std::string_view name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
  if (name.find("__") != std::string_view::npos) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  }
  return !Reserved(name) && !ReservedPrefix(name);
}

std::string IdentifierSet::Take(std::string_view name, std::string_view fallback) {
  std::string base = Cleaned(name, fallback);
  if (ReservedPrefix(base) || MacroFamily(base)) base.insert(0, "x_");
  if (Reserved(base)) base += base.ends_with('_') ? "x" : "_";
  // Q or M in capitals is Q_ or M_ now, a macro's prefix.
  if (ReservedPrefix(base) || MacroFamily(base)) base.insert(0, "x_");
  std::string candidate = base;
  // Counting on from the last number given for the base: many names that clean to one (every
  // control named in Japanese is "control") cost one look-up each, not one per name before.
  int& next = next_[Lower(base)];
  for (int n = std::max(next, 2); taken_.contains(Lower(candidate)); ++n) {
    next = n + 1;
    candidate = base + (base.ends_with('_') ? "" : "_") + std::to_string(n);
    // FOO_ taken twice would be FOO_2, in capitals again.
    if (Reserved(candidate)) candidate += '_';
  }
  taken_.insert(Lower(candidate));
  return candidate;
}

void IdentifierSet::Reserve(std::string_view name) {
  taken_.insert(Lower(name));
}

}  // namespace morphel::tool
