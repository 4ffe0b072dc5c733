/*
 * Builds two plain-text reports as strings: a parsed form file as an indented tree, and a list of
 * control records with one line each. DocumentTree writes the version, code page and object lines,
 * then lets Block walk down from the root form, and ends with the notes. The helpers all append to
 * the one string passed down to them, so the order of calls is the order of the report. Names, raw
 * values and notes go through Printable on the way in.
 */
#include "inspect_output.h"

#include <algorithm>

#include "morphel/host/names.h"
#include "morphel/host/variant.h"
#include "terminal_text.h"

namespace morphel::tool {

namespace {

// A value outside the listed forms falls past the switch and gives "?", so the brackets in the
// report are not left without a word.
std::string_view FormName(frm::ValueForm form) {
  switch (form) {
    case frm::ValueForm::Number:
      return "number";
    case frm::ValueForm::String:
      return "string";
    case frm::ValueForm::FileRef:
      return "file";
    case frm::ValueForm::Word:
      return "word";
  }
  return "?";
}

void Properties(std::string& out, const std::vector<frm::Property>& properties,
                const std::string& indent) {
  for (const frm::Property& p : properties) {
    out += indent + Printable(p.name) + " = " + Printable(p.value.raw);
    out += "  [" + std::string(FormName(p.value.form));
    // The parsed number is added only when its own text differs from the raw spelling. A value
    // already spelled the way NumberText spells it shows just [number].
    if (p.value.form == frm::ValueForm::Number && p.value.raw != host::NumberText(p.value.number)) {
      out.append(" ").append(host::NumberText(p.value.number));
    }
    // The comment shares the brackets: a string with the comment Yes ends in [string, 'Yes].
    if (!p.value.comment.empty()) out += ", '" + Printable(p.value.comment);
    out += "]\n";
  }
}

// Writes the group's own properties before its nested groups, for which it calls itself with two
// more spaces of indent. No closing line is written; the indent alone shows where a group ends.
void Group(std::string& out, const frm::PropertyGroup& group, const std::string& indent) {
  out += indent + "BeginProperty " + Printable(group.name) +
         (group.guid.empty() ? "" : " " + Printable(group.guid)) + "  (line " +
         std::to_string(group.line) + ")\n";
  Properties(out, group.properties, indent + "  ");
  for (const frm::PropertyGroup& inner : group.groups) Group(out, inner, indent + "  ");
}

std::string_view FormatName(frm::PictureFormat format) {
  switch (format) {
    case frm::PictureFormat::None:
      return "empty picture";
    case frm::PictureFormat::Bitmap:
      return "bitmap";
    case frm::PictureFormat::Icon:
      return "icon";
    case frm::PictureFormat::Cursor:
      return "cursor";
    case frm::PictureFormat::Gif:
      return "GIF";
    case frm::PictureFormat::Jpeg:
      return "JPEG";
    case frm::PictureFormat::Metafile:
      return "metafile";
  }
  return "?";
}

// What the .frx gave a block's properties: "Picture: bitmap, 70 bytes", "List: 3 items".
void FileData(std::string& out, const frm::Block& block, const std::string& indent) {
  for (const frm::FileData& data : block.file_data) {
    out += indent + Printable(data.property) + " from the .frx: ";
    // An empty list holds nothing to tell it from a picture, so the property's name decides: List
    // without items prints "0 items", not "empty picture". ItemData is handled the same way below.
    // Anything else is described as a picture.
    if (!data.items.empty() || host::SameName(data.property, "List")) {
      out += std::to_string(data.items.size()) + (data.items.size() == 1 ? " item" : " items");
    } else if (!data.item_data.empty() || host::SameName(data.property, "ItemData")) {
      out += std::to_string(data.item_data.size()) +
             (data.item_data.size() == 1 ? " value" : " values");
    } else {
      out += std::string(FormatName(data.picture.format));
      if (!data.picture.bytes.empty()) {
        out += ", " + std::to_string(data.picture.bytes.size()) + " bytes";
      }
    }
    out += "\n";
  }
}

// Properties come first, then the data from the .frx, the groups and last the child blocks, each
// two spaces further in. The recursion goes as deep as the blocks are nested, so the use of stack
// grows with the input.
void Block(std::string& out, const frm::Block& block, const std::string& indent) {
  out += indent + Printable(block.class_name) + " " + Printable(block.name) + "  (line " +
         std::to_string(block.line) + ")\n";
  Properties(out, block.properties, indent + "  ");
  FileData(out, block, indent + "  ");
  for (const frm::PropertyGroup& group : block.groups) Group(out, group, indent + "  ");
  for (const frm::Block& child : block.children) Block(out, child, indent + "  ");
}

}  // namespace

std::string DocumentTree(const frm::Document& document) {
  std::string out = "VERSION " + Printable(document.version) + "\n";
  out += "Code page " + frm::Describe(document.code_page, "--code-page") + "\n";
  for (const frm::ObjectLine& object : document.objects) {
    out += "Object " + Printable(object.library) +
           (object.file.empty() ? "" : "; " + Printable(object.file)) + "\n";
  }
  Block(out, document.form, "");
  for (const std::string& note : document.read_notes) out += "note: " + Printable(note) + "\n";
  for (const std::string& note : document.data_notes) out += "note: " + Printable(note) + "\n";
  return out;
}

std::string ReferenceTable(const std::vector<engine::ControlRecord>& records) {
  std::string out = "Reference layout (" + std::to_string(records.size()) + " controls)\n";
  for (const engine::ControlRecord& r : records) {
    // In the container's units: a unit coarser than a twip is kept in steps of it.
    const auto units = [&](std::int32_t value) {
      // With one step to the unit the value is already whole units. Otherwise it counts fractions:
      // 150 at 100 steps to the unit prints as 1.5.
      if (r.UnitSteps == 1) return std::to_string(value);
      return host::NumberText(static_cast<float>(static_cast<double>(value) / r.UnitSteps));
    };
    out += "  " + Printable(r.FormName) + "." + Printable(r.Name);
    if (r.Index != 0) out.append("(").append(std::to_string(r.Index)).append(")");
    out += ": left " + units(r.Left) + ", top " + units(r.Top) + ", width " + units(r.Width) +
           ", height " + units(r.Height);
    // Zero stands for "not recorded" in this and the following optional parts, which are then left
    // off the line.
    if (r.FontSize != 0) out += ", font " + host::NumberText(r.FontSize);
    if (r.HeadFontSize != 0) out += ", head font " + host::NumberText(r.HeadFontSize);
    if (!r.ColumnWidths.empty()) out += ", columns " + Printable(r.ColumnWidths);
    if (r.TabHeight != 0) out += ", tab height " + units(r.TabHeight);
    // One non-zero size is enough to print both, so a zero can appear beside it.
    if (r.ButtonWidth != 0 || r.ButtonHeight != 0) {
      out += ", buttons " + units(r.ButtonWidth) + " x " + units(r.ButtonHeight);
    }
    out += "\n";
  }
  return out;
}

}  // namespace morphel::tool
