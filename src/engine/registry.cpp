#include "morphel/engine/registry.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/control_layout.h"
#include "engine/late_bound.h"
#include "engine/on_ports.h"

namespace morphel::engine {
namespace {

// Shifting `acc` makes the order of the parts count, so a form and a control that swap names do
// not simply cancel out. Overflow wraps, as the type is unsigned.
std::size_t Mix(std::size_t acc, std::size_t value) {
  return acc ^ (value + 0x9e3779b97f4a7c15ULL + (acc << 6) + (acc >> 2));
}

std::size_t HashControl(std::string_view form_name, std::string_view name, std::int32_t index) {
  std::size_t acc = std::hash<std::string_view>{}(form_name);
  acc = Mix(acc, std::hash<std::string_view>{}(name));
  return Mix(acc, std::hash<std::int32_t>{}(index));
}

// Keys borrow their text: one made from a record holds only while that record stays in place, so
// the index stores positions and rebuilds keys when it needs them.
struct FormKey {
  std::string_view name;
};
struct ControlKey {
  std::string_view form_name;
  std::string_view name;
  std::int32_t index;
};

FormKey KeyOf(const FormRecord& record) {
  return {record.Name};
}
ControlKey KeyOf(const ControlRecord& record) {
  return {record.FormName, record.Name, record.Index};
}
std::size_t HashOf(FormKey key) {
  return std::hash<std::string_view>{}(key.name);
}
std::size_t HashOf(ControlKey key) {
  return HashControl(key.form_name, key.name, key.index);
}
bool operator==(FormKey a, FormKey b) {
  return a.name == b.name;
}
// The integer goes first as the cheapest test, and the form name last because neighbouring
// controls often share it. Texts match exactly, letter case included. HashOf must cover no field
// that is left out here, or equal keys could land in different buckets.
bool operator==(ControlKey a, ControlKey b) {
  return a.index == b.index && a.name == b.name && a.form_name == b.form_name;
}

// Hash and equality over positions in a table and over keys, so a lookup copies nothing.
template <class Record, class Key>
struct PositionHash {
  using is_transparent = void;
  // Points at the vector itself, not at its elements, so it survives the reallocations of an
  // append.
  const std::vector<Record>* table;
  std::size_t operator()(std::int32_t position) const {
    return HashOf(KeyOf((*table)[static_cast<std::size_t>(position)]));
  }
  std::size_t operator()(Key key) const { return HashOf(key); }
};
template <class Record, class Key>
struct PositionEqual {
  using is_transparent = void;
  const std::vector<Record>* table;
  Key At(std::int32_t position) const {
    return KeyOf((*table)[static_cast<std::size_t>(position)]);
  }
  bool operator()(std::int32_t a, std::int32_t b) const { return At(a) == At(b); }
  bool operator()(Key key, std::int32_t position) const { return key == At(position); }
  bool operator()(std::int32_t position, Key key) const { return key == At(position); }
};

// An append-only table with the first position of each distinct key; later duplicates stay
// out of the index, so the first match wins.
template <class Record, class Key>
struct IndexedTable {
  // The index keeps the address of this object's own `records`. A copy would go on hashing through
  // the source's table, so copying is deleted, which also rules out an implicit move.
  IndexedTable()
      : index(0, PositionHash<Record, Key>{&records}, PositionEqual<Record, Key>{&records}) {}
  IndexedTable(const IndexedTable&) = delete;
  IndexedTable& operator=(const IndexedTable&) = delete;

  bool Full(std::int32_t max_count) const {
    return static_cast<std::int64_t>(records.size()) >= max_count;
  }
  // Room for `count` entries in all, taken once at their size, so that a large form does not
  // leave the table and its index grown to twice what it needs (and their copies during growth).
  // Smaller steps of room than doubling are widened to it, so appending stays linear.
  void Reserve(std::size_t count) {
    if (count <= records.capacity()) return;
    count = std::max(count, 2 * records.size());
    records.reserve(count);
    first_of_key.reserve(count);
    index.reserve(count);
  }
  host::Result<std::int32_t> Append(Record record, std::int32_t max_count) {
    if (Full(max_count)) return host::Fail(host::kOverflow);
    const auto position = static_cast<std::int32_t>(records.size());
    records.push_back(std::move(record));
    first_of_key.push_back(index.insert(position).second);
    return position;
  }
  std::optional<std::int32_t> Find(Key key) const {
    // A pass looks controls up in the order they were captured, so the entry after the last
    // one found is tried first: it is read in sequence, where the hash index would be read at
    // random. It counts only if it is the first entry of its key, as the index would say.
    const auto guess = static_cast<std::size_t>(next_guess.load(std::memory_order_relaxed));
    if (guess < records.size() && first_of_key[guess] && KeyOf(records[guess]) == key) {
      next_guess.store(static_cast<std::int32_t>(guess + 1), std::memory_order_relaxed);
      return static_cast<std::int32_t>(guess);
    }
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    next_guess.store(*found + 1, std::memory_order_relaxed);
    return *found;
  }

  std::vector<Record> records;
  std::vector<bool> first_of_key;  // by position: no earlier entry has the same key
  // Only a hint, which Find checks against size, flag and key before using it. A stale value from
  // another thread therefore costs a hash lookup but cannot change the answer, and relaxed
  // ordering is enough.
  mutable std::atomic<std::int32_t> next_guess = 0;
  std::unordered_set<std::int32_t, PositionHash<Record, Key>, PositionEqual<Record, Key>> index;
};

// Registries of all threads draw their identities from one counter, so no two are alike.
std::uint64_t NextRegistryId() {
  // Starts at 1, so no registry has identity 0. Only uniqueness matters, which the atomic
  // increment gives without any stronger ordering.
  static std::atomic<std::uint64_t> next = 1;
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

struct LayoutRegistry::Tables {
  explicit Tables(std::int32_t max) : max_count(max) {}

  // The number of a control entry's FormName: a pass compares it instead of the text.
  std::int32_t FormNumber(const std::string& form_name) {
    // Numbers follow first appearance: "Main", "Options", "Main" give 0, 1, 0. The transparent
    // hash lets the view be looked up without building a string.
    const auto found = form_numbers.find(std::string_view(form_name));
    if (found != form_numbers.end()) return found->second;
    const auto number = static_cast<std::int32_t>(form_names.size());
    form_names.push_back(form_name);
    form_numbers.emplace(form_name, number);
    return number;
  }

  host::Result<std::int32_t> AppendControl(ControlRecord record) {
    if (controls.Full(max_count)) return host::Fail(host::kOverflow);
    ControlLayout layout = LayoutOf(record, FormNumber(record.FormName));
    // Room first, so the layout's append cannot fail once the record is in.
    if (layouts.size() == layouts.capacity()) layouts.reserve(2 * layouts.size() + 16);
    const std::string_view columns = record.ColumnWidths;
    const bool keep_columns =
        !columns.empty() && column_texts.size() + sizeof(std::uint32_t) + columns.size() <
                                std::numeric_limits<std::uint32_t>::max();
    const std::size_t texts_before = column_texts.size();
    if (keep_columns) {
      // The length first, then the text.
      layout.column_text = static_cast<std::uint32_t>(texts_before + 1);
      const auto length = static_cast<std::uint32_t>(columns.size());
      column_texts.append(reinterpret_cast<const char*>(&length), sizeof length);
      column_texts.append(columns);
    }
    auto position = controls.Append(std::move(record), max_count);
    if (position) {
      layouts.push_back(layout);
    } else {
      column_texts.resize(texts_before);
    }
    return position;
  }

  void ReserveControls(std::size_t count) {
    count = std::min(count, static_cast<std::size_t>(max_count));
    if (count <= controls.records.capacity()) return;
    controls.Reserve(count);
    layouts.reserve(controls.records.capacity());
  }

  std::string_view ColumnTextAt(std::uint32_t kept) const {
    std::uint32_t length = 0;
    const char* at = column_texts.data() + (kept - 1);
    std::memcpy(&length, at, sizeof length);
    return {at + sizeof length, length};
  }

  std::int32_t max_count;
  std::uint64_t id = NextRegistryId();
  IndexedTable<FormRecord, FormKey> forms;
  IndexedTable<ControlRecord, ControlKey> controls;
  // By control position: what a pass reads, one cache line each.
  std::vector<ControlLayout> layouts;
  // The control entries' non-empty ColumnWidths side by side, each after its length.
  std::string column_texts;
  std::vector<std::string> form_names;
  std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>> form_numbers;
};

LayoutRegistry::LayoutRegistry(std::int32_t max_count)
    : tables_(std::make_unique<Tables>(max_count)) {}
LayoutRegistry::~LayoutRegistry() = default;
// The tables stay at their address and keep their identity, so filled slots still match the new
// owner. The source is left without tables and may then only be destroyed or assigned to.
LayoutRegistry::LayoutRegistry(LayoutRegistry&&) noexcept = default;
LayoutRegistry& LayoutRegistry::operator=(LayoutRegistry&&) noexcept = default;

const std::vector<FormRecord>& LayoutRegistry::FormRecords() const {
  return tables_->forms.records;
}
// Refers to the live table: an append may move the records, and Clear destroys them.
const std::vector<ControlRecord>& LayoutRegistry::ControlRecords() const {
  return tables_->controls.records;
}

host::Result<std::int32_t> LayoutRegistry::AppendFormRecord(FormRecord record) {
  return tables_->forms.Append(std::move(record), tables_->max_count);
}
host::Result<std::int32_t> LayoutRegistry::AppendControlRecord(ControlRecord record) {
  return tables_->AppendControl(std::move(record));
}

void LayoutRegistry::ReserveControls(std::int32_t more) {
  if (more <= 0) return;
  tables_->ReserveControls(tables_->controls.records.size() + static_cast<std::size_t>(more));
}

// Does no range check; the position must come from this registry since its last Clear.
const ControlLayout& LayoutRegistry::LayoutAt(std::int32_t position) const {
  return tables_->layouts[static_cast<std::size_t>(position)];
}

std::string_view LayoutRegistry::ColumnWidthsAt(std::int32_t position) const {
  const auto at = static_cast<std::size_t>(position);
  if (const std::uint32_t kept = tables_->layouts[at].column_text; kept != 0) {
    return tables_->ColumnTextAt(kept);
  }
  return tables_->controls.records[at].ColumnWidths;
}

bool LayoutRegistry::IsControlOf(std::int32_t position, std::string_view form_name) const {
  if (position < 0 || position >= ControlCount()) return false;
  const auto form = tables_->layouts[static_cast<std::size_t>(position)].form;
  return tables_->form_names[static_cast<std::size_t>(form)] == form_name;
}

void LayoutRegistry::Clear() {
  tables_ = std::make_unique<Tables>(tables_->max_count);
}

std::uint64_t LayoutRegistry::Id() const {
  return tables_->id;
}

std::optional<std::int32_t> LayoutRegistry::FindForm(std::string_view name) const {
  return tables_->forms.Find(FormKey{name});
}
std::optional<std::int32_t> LayoutRegistry::FindControl(std::string_view form_name,
                                                        std::string_view name,
                                                        std::int32_t index) const {
  return tables_->controls.Find(ControlKey{form_name, name, index});
}

host::Status LayoutRegistry::SetSavedState(std::int32_t position, std::string saved_state) {
  if (position < 0 || position >= FormCount()) return host::Fail(host::kSubscriptOutOfRange);
  // SavedState is not part of the form's key, so it can change in place. Changing Name here would
  // leave the index with an outdated hash.
  tables_->forms.records[static_cast<std::size_t>(position)].SavedState = std::move(saved_state);
  return {};
}

host::Result<std::optional<std::int32_t>> FindFormRecord(const LayoutRegistry& registry,
                                                         FormPort& form) {
  auto name = form.Name();
  if (!name) return std::unexpected(name.error());
  return registry.FindForm(*name);
}

host::Result<std::optional<std::int32_t>> FindFormRecord(const LayoutRegistry& registry,
                                                         host::Form& form) {
  return WithPort(form, [&](FormPort& port) { return FindFormRecord(registry, port); });
}

void PrefetchControlRecord(const LayoutRegistry& registry, ControlPort& control) {
  const RegistrySlot* slot = control.Slot();
  if (slot != nullptr && slot->registry == registry.Id() && slot->position >= 0 &&
      slot->position < registry.ControlCount()) {
    __builtin_prefetch(&registry.LayoutAt(slot->position));
  }
}

void PrefetchControlRecord(const LayoutRegistry& registry, host::Object& control) {
  WithPort(control, [&](ControlPort& port) { PrefetchControlRecord(registry, port); });
}

std::optional<std::int32_t> FindControlRecord(const LayoutRegistry& registry, ControlPort& control,
                                              std::string_view form_name) {
  RegistrySlot* slot = control.Slot();
  if (slot != nullptr && slot->registry == registry.Id() &&
      registry.IsControlOf(slot->position, form_name)) {
    return slot->position;
  }
  // An unreadable Name counts as empty text, an unreadable Index as 0.
  const std::string name = control.Name().value_or(std::string());
  const std::int32_t index = control.Index().value_or(0);
  const auto position = registry.FindControl(form_name, name, index);
  if (slot != nullptr && position) *slot = {registry.Id(), *position};
  return position;
}

std::optional<std::int32_t> FindControlRecord(const LayoutRegistry& registry, host::Object& control,
                                              std::string_view form_name) {
  return WithPort(control,
                  [&](ControlPort& port) { return FindControlRecord(registry, port, form_name); });
}

}  // namespace morphel::engine
