/*
 * Writes column widths as text and turns such text back into a plan of scaled numbers. Pieces cuts
 * the text at one separator, ScaledEntry parses and multiplies each cut, and Planned turns a
 * failure into an absent width, so one bad entry does not stop PlanColumns.
 */
#include "engine/column_list.h"

#include "morphel/host/variant.h"

namespace morphel::engine {

void AppendColumnEntry(std::string& list, double width) {
  list += host::NumberText(width);
  list += ',';
}

void CloseColumnGroup(std::string& list) {
  // Text that does not end in "," is left alone, so a group without entries adds no "|".
  if (!list.empty() && list.back() == ',') list.back() = '|';
}

std::optional<std::string_view> Pieces::Next() {
  if (done_) return std::nullopt;
  const auto at = rest_.find(separator_);
  if (at == std::string_view::npos) {
    done_ = true;
    return rest_;
  }
  const auto piece = rest_.substr(0, at);
  rest_.remove_prefix(at + 1);
  return piece;
}

host::Result<double> ScaledEntry(std::optional<std::string_view> entry, double factor) {
  if (!entry || entry->empty()) return host::Fail(host::kTypeMismatch);
  auto value = host::ParseNumber(*entry);
  if (!value) return value;
  return *value * factor;
}

namespace {

std::optional<double> Planned(std::optional<std::string_view> entry, double factor) {
  auto width = ScaledEntry(entry, factor);
  if (!width) return std::nullopt;
  return *width;
}

}  // namespace

ColumnPlan PlanColumns(std::string_view list, std::int32_t width_percent) {
  const double factor = static_cast<double>(width_percent) / 100.0;
  ColumnPlan plan;
  Pieces group_texts(list, '|');
  auto text = group_texts.Next();
  while (text) {
    auto next = group_texts.Next();
    if (!next) break;  // the piece behind the last "|"
    Pieces entries(*text, ',');
    ColumnGroupPlan group;
    // The first entry is the group's own width: "100,40,60|" at 50 percent gives width 50 and
    // columns 20 and 30.
    group.width = Planned(entries.Next(), factor);
    for (auto entry = entries.Next(); entry; entry = entries.Next()) {
      group.columns.push_back(Planned(entry, factor));
    }
    plan.groups.push_back(std::move(group));
    text = next;
  }
  // Here "|" does not separate: "10,20|30," gives "10", "20|30" and "".
  Pieces entries(list, ',');
  for (auto entry = entries.Next(); entry; entry = entries.Next()) {
    plan.entries.push_back(Planned(entry, factor));
  }
  return plan;
}

}  // namespace morphel::engine
