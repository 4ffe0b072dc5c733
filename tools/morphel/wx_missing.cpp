// The tool built without wxWidgets: what needs it says so.
#include "command.h"
#include "wx_output.h"

namespace morphel::tool {

namespace {
// Both entry points below answer with this one message, so the reason reads the same whichever was
// asked for.
constexpr const char* kNoWx = "this morphel was built without wxWidgets (libwxgtk3.2-dev)";
}  // namespace

bool IsXrcTarget(const std::string& target) {
  return target.size() >= 4 && (target.ends_with(".xrc") || target.ends_with(".XRC"));
}

// The document and paths stay unnamed because none is used: nothing is written, and BadInput's
// result becomes the exit code.
int ConvertToXrc(const frm::Document&, const std::string&, const std::string&, std::ostream&,
                 std::ostream& err) {
  return BadInput(err, kNoWx);
}

int ShowWithWx(const frm::Document&, const std::string&, const std::optional<std::string>&,
               const SizeRequest&, std::ostream&, std::ostream& err) {
  return BadInput(err, kNoWx);
}

}  // namespace morphel::tool
