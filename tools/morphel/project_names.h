#pragma once
// Names from a project's files as C++ identifiers of a generated program: whatever a form or a
// control is called, the name compiles, means no keyword or macro, and is not taken twice.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace morphel::tool {

// Hands out identifiers, each unique among those it gave (compared without regard to letter
// case, as they also name files) and those reserved.
class IdentifierSet {
 public:
  // The name as an identifier: ASCII letters, digits and single underscores, starting with a
  // letter, no C++ keyword, no macro of Qt's or of the compiler's, none reserved here; a number
  // behind it ("_2") where it would be taken twice. `fallback` stands for a name with nothing
  // left.
  std::string Take(std::string_view name, std::string_view fallback = "Form");
  // Keeps `name` from being handed out.
  void Reserve(std::string_view name);

 private:
  std::set<std::string> taken_;      // lower case
  std::map<std::string, int> next_;  // lower-case base -> the number to try next
};

// Whether `name` is an identifier that IdentifierSet would hand out as it is.
bool IsPlainIdentifier(std::string_view name);

}  // namespace morphel::tool
