/*
 * Gathers captions, pictures, list items and panels from a form's block tree, then lays them over
 * the controls of a FormLayout. The constructor walks the nested blocks and copies what it finds
 * into a map keyed by display name; AddTo looks up each layout control by DisplayName, so the keys
 * built here must be spelled the same way. Pictures and item lists are handed out as pointers into
 * this object, which therefore has to outlive the layout's use of them. AddTo appends tab, column
 * and panel entries, so a second call on one layout would double them.
 */
#include "file_details.h"

#include <charconv>
#include <utility>

#include "morphel/host/names.h"

namespace morphel::tool {

namespace {

// Bounds the vectors sized from a number in the file: without it, one TabCaption line with a huge
// index would ask for that many strings.
constexpr int kMostTabs = 64;

// The picture a block's Picture holds, or null; a button shows it only when graphical.
const frm::Picture* PictureOf(const frm::Block& block) {
  const frm::FileData* data = block.DataOf("Picture");
  if (data == nullptr || data->picture.bytes.empty()) return nullptr;
  const std::string_view kind = block.class_name;
  if (kind == "VB.CommandButton" || kind == "VB.CheckBox" || kind == "VB.OptionButton") {
    const frm::Property* style = block.Find("Style");
    if (style == nullptr || style->value.number != 1) return nullptr;
  }
  return &data->picture;
}

std::string TextOf(const frm::Property* p) {
  return p != nullptr && p->value.form == frm::ValueForm::String ? p->value.text : std::string();
}

// The tab of a TabCaption(n) line, as a lookup of "TabCaption(n)" would find it; -1: none.
int TabOfCaption(std::string_view name) {
  constexpr std::string_view kPrefix = "TabCaption(";
  // The shortest match has one digit and the closing bracket after the prefix, as in
  // "TabCaption(0)".
  if (name.size() < kPrefix.size() + 2 ||
      !host::SameName(name.substr(0, kPrefix.size()), kPrefix) || name.back() != ')') {
    return -1;
  }
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
  int tab = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tab);
  // Comparing end refuses trailing characters, as in "3x". Turning the number back into text
  // refuses "03" and "-0", which parse well but are not how a lookup by number would spell them.
  if (error != std::errc() || end != digits.data() + digits.size() || tab < 0 || tab >= kMostTabs ||
      std::to_string(tab) != digits) {
    return -1;
  }
  return tab;
}

// A flex grid's FormatString: "<Item|>Stock|Price", alignment marks first.
void AddFormatCaptions(const std::string& format, std::vector<std::string>& captions) {
  // Without this an empty format would add one empty caption, since the loop adds a cell before it
  // looks for the end.
  if (format.empty()) return;
  std::string_view rest = format;
  while (true) {
    const auto bar = rest.find('|');
    std::string_view cell = rest.substr(0, bar);
    if (!cell.empty() && (cell.front() == '<' || cell.front() == '^' || cell.front() == '>')) {
      cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    // Empty cells are kept so that later captions stay in their columns: "A||B" gives "A", "" and
    // "B".
    captions.emplace_back(cell);
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

}  // namespace

FileDetails::FileDetails(const frm::Block& form) {
  if (const frm::Picture* picture = PictureOf(form)) form_picture_ = *picture;
  // Blocks still to visit, each with whether it sits directly on the form. A list instead of
  // recursion keeps deep nesting off the call stack.
  std::vector<std::pair<const frm::Block*, bool>> pending;
  for (const frm::Block& child : form.children) pending.emplace_back(&child, true);
  while (!pending.empty()) {
    // Copied, not referenced: pop_back and the pushes below would invalidate a reference into the
    // vector.
    auto [block, on_form] = pending.back();
    pending.pop_back();
    // Queued before the name is checked, so the children of a block that is skipped below are
    // still visited.
    for (const frm::Block& child : block->children) pending.emplace_back(&child, false);
    std::string name = block->name;
    if (const frm::Property* index = block->Find("Index")) {
      name.append("(").append(index->value.raw).append(")");
      // A layout names an element by its number: a block whose Index is written otherwise
      // ("03") answers to none.
      const double number = index->value.number;
      // The range is tested before the cast, since converting a double that does not fit an int is
      // undefined.
      if (index->value.form == frm::ValueForm::Number && number >= 0 && number <= 32767) {
        std::string by_number = block->name + "(";
        by_number.append(std::to_string(static_cast<int>(number))).append(")");
        // With Index written "03", a block lblA is kept as "lblA(03)" while the layout asks for
        // "lblA(3)". The latter is noted here so that AddTo gives that control no tab captions.
        if (by_number != name) unmatched_.insert(std::move(by_number));
      }
    }
    if (controls_.contains(name)) continue;  // the first block of a name holds
    Control c;
    c.menu_bar_item = on_form && block->class_name == "VB.Menu";
    if (const frm::Picture* picture = PictureOf(*block)) c.picture = *picture;
    const frm::Property* stretch = block->Find("Stretch");
    // Any number but zero counts as true, including the -1 that Visual Basic writes for True.
    c.stretch = stretch != nullptr && stretch->value.number != 0;
    if (const frm::FileData* list = block->DataOf("List")) c.items = list->items;
    if (c.menu_bar_item) c.caption = TextOf(block->Find("Caption"));
    std::vector<bool> found;
    for (const frm::Property& property : block->properties) {
      const int tab = TabOfCaption(property.name);
      if (tab < 0) continue;
      // Grows to the highest tab seen and leaves gaps empty: TabCaption(2) alone gives three
      // entries, the first two empty. found grows along with it.
      if (static_cast<std::size_t>(tab) >= c.tab_captions.size()) {
        c.tab_captions.resize(tab + 1);
        found.resize(tab + 1);
      }
      // The first line for a tab holds even when its text is empty, which is why found is kept
      // apart from the captions.
      if (found[tab]) continue;
      found[tab] = true;
      c.tab_captions[tab] = TextOf(&property);
    }
    AddFormatCaptions(TextOf(block->Find("FormatString")), c.column_captions);
    // List view headers sit in a ColumnHeaders group, or straight in the block.
    const frm::PropertyGroup* headers = block->FindGroup("ColumnHeaders");
    for (const frm::PropertyGroup& group : headers != nullptr ? headers->groups : block->groups) {
      // The longer prefix is tested first because such a name also begins with "Column"; these
      // headers keep their title in Text, the others in Caption.
      if (group.name.starts_with("ColumnHeader(")) {
        c.column_captions.push_back(TextOf(group.Find("Text")));
      } else if (group.name.starts_with("Column") && group.Find("Caption") != nullptr) {
        c.column_captions.push_back(TextOf(group.Find("Caption")));
      }
    }
    // A status bar's panels: Panel1, Panel2 ... in a Panels group.
    if (const frm::PropertyGroup* panels = block->FindGroup("Panels")) {
      for (const frm::PropertyGroup& group : panels->groups) {
        if (!group.name.starts_with("Panel")) continue;
        ControlLayout::Panel panel;
        panel.text = TextOf(group.Find("Text"));
        // TextSave is used when Text is absent, empty or not a string.
        if (panel.text.empty()) panel.text = TextOf(group.Find("TextSave"));
        const frm::Property* width = group.Find("Object.Width");
        if (width != nullptr && width->value.form == frm::ValueForm::Number) {
          panel.width = width->value.number;
        }
        const frm::Property* autosize = group.Find("AutoSize");
        panel.spring = autosize != nullptr && autosize->value.number == 1;
        c.panels.push_back(std::move(panel));
      }
    }
    // An item list counts even when it is empty, because the test is whether the block had one.
    const bool any = c.menu_bar_item || c.picture || c.stretch || c.items ||
                     !c.tab_captions.empty() || !c.column_captions.empty() || !c.panels.empty();
    if (any) controls_.emplace(std::move(name), std::move(c));
  }
}

void FileDetails::AddTo(FormLayout& layout) const {
  layout.picture = form_picture_ ? &*form_picture_ : nullptr;
  for (ControlLayout& c : layout.controls) {
    const std::string name = DisplayName(c);
    const auto it = controls_.find(name);
    if (it == controls_.end()) {
      // A control with no details: what its block gives is nothing but empty tab captions.
      if (c.tabs > 0 && !unmatched_.contains(name)) {
        // Gives one empty caption per tab, up to the limit, as a control with details but no
        // caption lines would get.
        c.tab_captions.resize(c.tab_captions.size() + std::min(c.tabs, kMostTabs));
      }
      continue;
    }
    const Control& details = it->second;
    c.menu_bar_item = details.menu_bar_item;
    c.picture = details.picture ? &*details.picture : nullptr;
    c.stretch = details.stretch;
    // Unlike the picture, which is set to null when there is none, items already in the layout
    // stay if the file gives no list.
    if (details.items) c.items = &*details.items;
    // A caption the layout already has wins; the file's only fills a gap.
    if (c.menu_bar_item && !c.caption) c.caption = details.caption;
    // The layout's tab count decides: with four tabs and captions for the first two, two empty
    // ones follow, and captions past the last tab are dropped.
    for (int tab = 0; tab < c.tabs && tab < kMostTabs; ++tab) {
      c.tab_captions.push_back(static_cast<std::size_t>(tab) < details.tab_captions.size()
                                   ? details.tab_captions[tab]
                                   : std::string());
    }
    c.column_captions.insert(c.column_captions.end(), details.column_captions.begin(),
                             details.column_captions.end());
    c.panels.insert(c.panels.end(), details.panels.begin(), details.panels.end());
  }
}

}  // namespace morphel::tool
