/*
 * Turns a ReadError into one line of text for the user. Message looks up the wording for the code
 * through Template, puts the detail in its placeholder, and prefixes the file name and, where
 * known, the line number. Codes whose wording has no placeholder leave the detail out.
 */
#include "morphel/frm/read_error.h"

#include <string_view>

namespace morphel::frm {

namespace {

// Every message the reader gives, in one place; `detail` fills {}.
std::string_view Template(ReadErrorCode code) {
  // There is no default label, so a compiler can warn when a new code has no message. The views
  // returned point at string literals and stay valid for the whole run.
  switch (code) {
    case ReadErrorCode::CannotOpen:
      return "cannot open the file: {}";
    case ReadErrorCode::NoVersion:
      return "not a form file: it does not start with 'VERSION'";
    case ReadErrorCode::BadVersion:
      return "'VERSION' needs a number, found '{}'";
    case ReadErrorCode::UnexpectedBeforeForm:
      return "unexpected text before the form: '{}'";
    case ReadErrorCode::NoFormBlock:
      return "no 'Begin' block: the file holds no form";
    case ReadErrorCode::BadBegin:
      return "'Begin' needs a class and a name, found '{}'";
    case ReadErrorCode::EndWithoutBegin:
      return "'End' without 'Begin'";
    // The reader passes the class and name of the block left open, and the line of its 'Begin'
    // rather than the place where the gap was noticed.
    case ReadErrorCode::BeginWithoutEnd:
      return "'Begin {}' has no 'End'";
    case ReadErrorCode::BadBeginProperty:
      return "'BeginProperty' needs a name, found '{}'";
    case ReadErrorCode::EndPropertyWithoutBeginProperty:
      return "'EndProperty' without 'BeginProperty'";
    case ReadErrorCode::BeginPropertyWithoutEndProperty:
      return "'BeginProperty {}' has no 'EndProperty'";
    case ReadErrorCode::BlockInsideGroup:
      return "'{}' inside a 'BeginProperty' group";
    case ReadErrorCode::BadPropertyLine:
      return "expected 'Name = value', found '{}'";
    case ReadErrorCode::NoValue:
      return "property '{}' has no value";
    case ReadErrorCode::UnclosedString:
      return "string not closed in property '{}'";
    case ReadErrorCode::TextAfterValue:
      return "unexpected text after the value of '{}'";
    case ReadErrorCode::BadObjectLine:
      return "malformed 'Object' line: '{}'";
    // The detail here is the limit in digits: 100 gives "blocks nested more than 100 deep".
    case ReadErrorCode::TooDeep:
      return "blocks nested more than {} deep";
    case ReadErrorCode::NulByte:
      return "NUL byte: this is not a text form file";
    case ReadErrorCode::NotAForm:
      return "'{}' is not a form";
    case ReadErrorCode::DuplicateControl:
      return "a control named '{}' is already on the form";
    case ReadErrorCode::BadIndex:
      return "'Index' must be a whole number from 0 to 32767 in '{}'";
    case ReadErrorCode::NotAContainer:
      return "'{}' cannot hold other controls";
    case ReadErrorCode::BadValue:
      return "invalid value for {}";
    case ReadErrorCode::TooLarge:
      return "the file is too large: more than {} bytes";
    case ReadErrorCode::TooManyControls:
      return "more than {} controls on one form";
    case ReadErrorCode::MixedArray:
      return "control array '{}' holds two classes";
    case ReadErrorCode::Utf16:
      return "UTF-16 text: a form file is read in its code page or as UTF-8";
    case ReadErrorCode::OutOfMemory:
      return "not enough memory to read the file";
  }
  // Reached only by a value that matches no case above.
  return "unreadable form file";
}

}  // namespace

std::string ReadError::Message() const {
  const std::string_view text = Template(code);
  // Only the first {} is a placeholder.
  const auto hole = text.find("{}");
  std::string out;
  out.reserve(file.size() + text.size() + detail.size() + 16);
  out.append(file);
  if (line > 0) {
    out.push_back(':');
    out.append(std::to_string(line));
  }
  out.append(": ");
  if (hole == std::string_view::npos) {
    out.append(text);
  } else {
    out.append(text.substr(0, hole));
    out.append(detail);
    out.append(text.substr(hole + 2));
  }
  return out;
}

}  // namespace morphel::frm
