#pragma once
// A kind's members by name (any letter case), in one flat open-addressing table: a probe hashes
// the name once, reads a few adjacent slots and compares text only when the hashes agree. Most
// of the engine's probes miss, and a miss usually ends at the first empty slot.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morphel/host/names.h"

namespace morphel::sim {

template <class Value>
class MemberTable {
 public:
  // Adds `name` or replaces the value already under it.
  void insert_or_assign(std::string name, Value value) {
    const std::size_t hash = host::NameHash{}(name);
    if (const std::uint32_t known = FindEntry(hash, name); known != 0) {
      entries_[known - 1].value = std::move(value);
      return;
    }
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back(Entry{std::move(name), std::move(value)});
    Place(Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(entries_.size())});
  }

  // The value under `name`, or nullptr.
  const Value* find(std::string_view name) const {
    const std::uint32_t entry = FindEntry(host::NameHash{}(name), name);
    return entry == 0 ? nullptr : &entries_[entry - 1].value;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }

 private:
  struct Entry {
    std::string name;
    Value value;
  };
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;  // one past the entry's position; 0 marks an empty slot
  };

  // One past the position of the entry under `name`, or 0.
  std::uint32_t FindEntry(std::size_t hash, std::string_view name) const {
    if (slots_.empty()) return 0;
    const auto short_hash = static_cast<std::uint32_t>(hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == 0) return 0;
      if (slot.hash == short_hash && host::SameName(entries_[slot.entry - 1].name, name)) {
        return slot.entry;
      }
    }
  }

  void Place(Slot slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }

  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.entry != 0) Place(slot);
    }
  }

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
};

}  // namespace morphel::sim
