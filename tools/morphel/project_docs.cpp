/*
 * Writes the two Markdown texts of a converted project from its finished ProjectPlan: a readme on
 * building and porting, and migration notes on what was not carried. Both only read the plan and
 * return a string, so they can be called in either order. Names and messages from the project go
 * through Shown so that Markdown does not take them for markup. In the notes, each form's section
 * is built from List calls that add nothing for an empty list, and a section that stayed empty
 * says that everything was carried.
 */
#include "project_docs.h"

#include <algorithm>

#include "terminal_text.h"

namespace morphel::tool {

namespace {

// Text from the project's files in Markdown: shown escaped, and never taken for markup.
std::string Shown(std::string_view text) {
  // Printable runs first, so the characters it puts in are escaped as well. For example,
  // "frm_Main" comes out as "frm\_Main".
  std::string out;
  for (const char c : Printable(text)) {
    if (c == '*' || c == '_' || c == '`' || c == '<' || c == '>' || c == '[' || c == ']' ||
        c == '#' || c == '|') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

// Only 1 takes the singular: 0 gives "0 forms", 1 gives "1 form".
std::string Counted(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Adds one bullet such as "- Title (2): a, b". An empty list must add nothing at all, since
// MigrationText tells from the length of the text whether a form had anything to report. Items are
// escaped here, so callers pass them raw.
void List(std::string& text, std::string_view title, const std::vector<std::string>& items) {
  if (items.empty()) return;
  text += "- " + std::string(title) + " (" + std::to_string(items.size()) + "): ";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ", ";
    text += Shown(items[i]);
  }
  text += "\n";
}

}  // namespace

std::string ReadmeText(const ProjectPlan& plan) {
  std::string text = "# " + Shown(plan.name) + "\n\n";
  text += "Converted from " + Shown(plan.project) +
          " by `morphel convert`: " + Counted(plan.forms.size(), "form", "forms") +
          " as Qt Designer files (`forms/`), each with a class that sets it up and attaches the "
          "Morphel component with the properties the form stored, so its layout follows its "
          "size.\n\n";
  // The project name goes into this block unescaped: Markdown shows backslashes literally inside a
  // fence, and the command has to be usable as it stands.
  text +=
      "## Build and run\n\n"
      "```sh\n"
      "cmake -S . -B build -DCMAKE_PREFIX_PATH=/where/morphel/is/installed\n"
      "cmake --build build\n"
      "./build/" +
      plan.name +
      "\n"
      "```\n\n"
      "Qt 6 (Widgets) and Morphel (`find_package(morphel COMPONENTS qt)`) are needed.\n\n";
  text += "## Start\n\n`main.cpp` shows " + Shown(plan.startup) + " (`startup.cpp`).";
  if (!plan.startup_note.empty()) text += " " + plan.startup_note;
  text += " An MDI form shows its child forms inside its area.\n\n";
  text +=
      "## Porting the code\n\n"
      "Each event procedure of a form is a slot of its class, connected to the widget's "
      "signal where Qt has one; its body is the original code as comments, to be ported in "
      "place. `MIGRATION.md` lists, per form, what was not carried.\n";
  return text;
}

// The count of forms left out is stated even when it is 0, while the sections after it appear only
// when they have entries. The first count covers only the forms that were converted.
std::string MigrationText(const ProjectPlan& plan) {
  std::string text = "# Migration notes\n\n";
  text += "Converted from " + Shown(plan.project) + ": " +
          Counted(plan.forms.size(), "form", "forms") + ", " +
          Counted(plan.left_out.size(), "form", "forms") + " left out.\n";
  if (!plan.left_out.empty()) {
    text += "\n## Left out (" + std::to_string(plan.left_out.size()) + ")\n\n";
    for (const LeftOut& out : plan.left_out) {
      text += "- " + Shown(out.source) + ": " + Shown(out.why) + "\n";
    }
  }
  if (!plan.not_converted.empty()) {
    text += "\n## Not converted: the project's other files (" +
            std::to_string(plan.not_converted.size()) + ")\n\n";
    for (const std::string& file : plan.not_converted) text += "- " + Shown(file) + "\n";
  }
  if (!plan.activex.empty()) {
    text += "\n## ActiveX controls the project uses (" + std::to_string(plan.activex.size()) +
            ")\n\nIts Object= lines. Their controls are Qt widgets where Qt has one of their kind, "
            "else placeholders, which each form lists.\n\n";
    for (const std::string& object : plan.activex) text += "- " + Shown(object) + "\n";
  }
  for (const FormPlan& form : plan.forms) {
    text += "\n## " + Shown(form.name) + " (" + Shown(form.source) + ")\n\n";
    // Marks where the form's entries begin. Whatever is added between here and the check at the
    // end of the loop counts as something not carried, so a new note belongs in that stretch.
    const std::size_t start = text.size();
    List(text, "Classes shown as placeholders", form.placeholders);
    List(text, "Controls without a window, not carried", form.windowless);
    if (!form.dropped_properties.empty()) {
      std::vector<std::string> dropped;
      // Counts pairs of property and control, not properties: Tag dropped on A and B and Font on A
      // gives "(3): Tag (A, B); Font (A)", in the map's order. Entries are parted by semicolons
      // because the control lists already use commas.
      std::size_t count = 0;
      for (const auto& [property, controls] : form.dropped_properties) {
        std::string entry = property + " (";
        for (std::size_t i = 0; i < controls.size(); ++i) {
          entry += (i > 0 ? ", " : "") + controls[i];
        }
        dropped.push_back(entry + ")");
        count += controls.size();
      }
      text += "- Properties dropped (" + std::to_string(count) + "): ";
      for (std::size_t i = 0; i < dropped.size(); ++i) {
        // The entry is escaped here as a whole, so it is put together above from raw names;
        // escaping them there too would double the backslashes.
        text += (i > 0 ? "; " : "") + Shown(dropped[i]);
      }
      text += "\n";
    }
    List(text, "Procedures without a signal (their slots are not connected)", form.unconnected);
    List(text, "Controls of the MDI form, which its area replaces", form.mdi_dropped);
    // A project holds one MDI form; the child forms live in the first the project lists.
    const auto first_mdi =
        std::find_if(plan.forms.begin(), plan.forms.end(), [](const FormPlan& f) { return f.mdi; });
    // Since form.mdi is tested first, the search has found at least this form and first_mdi can be
    // dereferenced. Addresses are compared, which works because the loop takes the forms by
    // reference.
    if (form.mdi && &*first_mdi != &form) {
      text += "- A second MDI form: the child forms open inside " + Shown(first_mdi->name) +
              "; this one opens with none\n";
    }
    // Reaching the end of the list means that no converted form is an MDI form; one that was left
    // out does not count.
    if (form.mdi_child && first_mdi == plan.forms.end()) {
      text += "- An MDI child form in a project without an MDI form: a window of its own\n";
    }
    std::vector<std::string> renamed;
    for (const auto& [from, to] : form.renamed) renamed.push_back(from + " -> " + to);
    List(text, "Names changed to be C++ identifiers", renamed);
    List(text, "Left out of the form file", form.read_notes);
    List(text, "Data the .frx file could not give", form.data_notes);
    if (!form.other_code.empty()) {
      text += "- Other code kept as comments at the end of forms/" + form.name +
              ".cpp: " + Counted(form.other_code.size(), "line", "lines") + "\n";
    }
    // Nothing was added since the heading, so the section says so instead of standing empty.
    if (text.size() == start) text += "Everything was carried.\n";
  }
  return text;
}

}  // namespace morphel::tool
