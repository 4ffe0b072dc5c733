/*
 * Keeps entries in the order they were recorded and drops those that arrive while recording is
 * disabled. Queries by kind scan the whole list, and Of returns copies.
 */
#include "morphel/sim/journal.h"

#include <algorithm>

namespace morphel::sim {

void Journal::Record(JournalEntry entry) {
  if (enabled_) entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::Of(JournalKind kind) const {
  std::vector<JournalEntry> out;
  for (const auto& e : entries_) {
    if (e.kind == kind) out.push_back(e);
  }
  return out;
}

std::size_t Journal::Count(JournalKind kind) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [&](const auto& e) { return e.kind == kind; }));
}

}  // namespace morphel::sim
