/*
 * Builds the column-width text entry by entry and, on the way back, cuts it into views and scales
 * each one as a number.
 */
#include "engine/column_list.h"

#include "morphel/host/variant.h"

namespace morphel::engine {

void AppendColumnEntry(std::string& list, double width) {
  list += host::NumberText(width);
  list += ',';
}

void CloseColumnGroup(std::string& list) {
  if (!list.empty() && list.back() == ',') list.back() = '|';
}

std::optional<std::string_view> Pieces::Next() {
  if (done_) return std::nullopt;
  const auto at = rest_.find(separator_);
  if (at == std::string_view::npos) {
    // Text without a further separator is still a piece, so an empty text gives one empty piece
    // before nothing.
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

}  // namespace morphel::engine
