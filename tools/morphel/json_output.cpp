/*
 * Writes a form's layout as JSON text, put together by hand and sent to a stream piece by piece. A
 * LayoutJsonWriter must be driven in order: Form once, Add for each control, then Finish, since
 * Form leaves the controls array open and Finish closes it. LayoutJson runs that sequence over a
 * layout already in memory. Strings go through JsonString, and absent values are written as null
 * so that each key is present in each record.
 */
#include "json_output.h"

#include <cstdio>
#include <sstream>

#include "morphel/frm/utf8.h"

namespace morphel::tool {

namespace {

std::string Or(const std::optional<Number>& number) {
  return number ? NumberText(*number) : std::string("null");
}

}  // namespace

std::string CodePageJson(const frm::CodePageChoice& choice) {
  return "\"code_page\": " + std::to_string(choice.code_page) +
         ", \"code_page_reason\": " + JsonString(frm::ReasonText(choice, "--code-page"));
}

// Walks the text one UTF-8 character at a time. Each turn of the loop removes at least one byte,
// so it ends on malformed input too.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const frm::Utf8Char c = frm::FirstUtf8Char(text);
    // Only one byte is dropped before decoding is tried again, so valid text after a bad byte is
    // kept. Two bad bytes in a row give two replacement characters.
    if (c.length == 0) {  // not UTF-8: JSON text must be
      out += "\\ufffd";
      text.remove_prefix(1);
      continue;
    }
    switch (c.code) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0)) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c.code));
          out += escape;
        } else {
          out.append(text.substr(0, c.length));
        }
    }
    text.remove_prefix(c.length);
  }
  return out + "\"";
}

// Writes only the form's own values; form.controls is not read, so the form can be written before
// its controls are known.
void LayoutJsonWriter::Form(const FormLayout& form) {
  std::string out = "{\"form\": {";
  out += "\"name\": " + JsonString(form.name);
  out += ", \"width\": " + NumberText(form.width);
  out += ", \"height\": " + NumberText(form.height);
  out += ", \"scale_width\": " + NumberText(form.scale_width);
  out += ", \"scale_height\": " + NumberText(form.scale_height);
  out += ", \"width_percent\": " +
         (form.width_percent ? std::to_string(*form.width_percent) : std::string("null"));
  out += ", \"height_percent\": " +
         (form.height_percent ? std::to_string(*form.height_percent) : std::string("null"));
  out += ", \"window_state\": " + std::to_string(form.window_state);
  out += ", \"unit\": " + JsonString(form.unit);
  out += ", \"saved_window_state\": " + std::to_string(form.saved_window_state);
  out += ", \"clamped\": [";
  for (std::size_t i = 0; i < form.clamps.size(); ++i) {
    out += (i > 0 ? ", " : "") + JsonString(form.clamps[i]);
  }
  out += "]";
  out += ", " + CodePageJson(form.code_page);
  out += "}, \"controls\": [";
  out_ << out;
}

void LayoutJsonWriter::Add(const ControlLayout& c) {
  // The comma goes in front of each control but the first, so no control needs to know whether
  // another follows. any_ is not reset, which ties a writer to a single object.
  std::string out = any_ ? ",\n  {" : "\n  {";
  any_ = true;
  out += "\"name\": " + JsonString(c.name);
  out += ", \"index\": " + (c.index ? std::to_string(*c.index) : std::string("null"));
  out += ", \"kind\": " + JsonString(c.kind);
  out += ", \"container\": " + (c.container ? JsonString(*c.container) : std::string("null"));
  out += ", \"left\": " + Or(c.left);
  out += ", \"top\": " + Or(c.top);
  out += ", \"width\": " + Or(c.width);
  out += ", \"height\": " + Or(c.height);
  out += ", \"x1\": " + Or(c.x1);
  out += ", \"y1\": " + Or(c.y1);
  out += ", \"x2\": " + Or(c.x2);
  out += ", \"y2\": " + Or(c.y2);
  out += ", \"font_size\": " + Or(c.font_size);
  // The outer test asks whether the control has a value for Visible, the inner one what it is.
  out += ", \"visible\": " +
         (c.visible ? std::string(*c.visible ? "true" : "false") : std::string("null"));
  out += ", \"tag\": " + (c.tag ? JsonString(*c.tag) : std::string("null"));
  out += ", \"column_widths\": ";
  // null means the control has no columns to speak of, while [] means it has a column list from
  // which no width was read.
  if (c.column_widths) {
    out += "[";
    for (std::size_t i = 0; i < c.column_widths->size(); ++i) {
      if (i > 0) out += ", ";
      out += NumberText((*c.column_widths)[i]);
    }
    out += "]";
  } else {
    out += "null";
  }
  out += ", \"unit\": " + (c.unit.empty() ? std::string("null") : JsonString(c.unit));
  out += ", \"parked\": " + std::string(c.parked ? "true" : "false");
  out += "}";
  out_ << out;
}

void LayoutJsonWriter::Finish() {
  // Without controls the bracket closes on the same line, giving "controls": [].
  out_ << (any_ ? "\n]}\n" : "]}\n");
}

std::string LayoutJson(const FormLayout& layout) {
  std::ostringstream out;
  LayoutJsonWriter writer(out);
  writer.Form(layout);
  for (const ControlLayout& c : layout.controls) writer.Add(c);
  writer.Finish();
  return std::move(out).str();
}

}  // namespace morphel::tool
