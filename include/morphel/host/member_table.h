#pragma once
// A class's members by name, compared as the host compares them (any ASCII letter case), for
// hosts that dispatch late-bound calls. A name resolves to a handle, present or absent; a class
// may also hold a name as known-absent, so a probe for a member it lacks ends in one lookup.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morphel/host/names.h"

namespace morphel::host {

// What a name resolved to in one table: an entry, or nothing.
class MemberHandle {
 public:
  MemberHandle() = default;
  explicit operator bool() const { return entry_ != 0; }
  bool operator==(const MemberHandle&) const = default;

 private:
  template <class>
  friend class MemberTable;
  explicit MemberHandle(std::uint32_t entry) : entry_(entry) {}
  std::uint32_t entry_ = 0;  // one past the entry's position; 0 when absent
};

// A hash that agrees for names SameName calls equal: letters are folded by their 0x20 bit, and
// the bytes are read eight (or four) at a time, so a member name costs one or two
// multiplications and no call.
inline std::uint64_t FoldedNameHash(std::string_view name) {
  auto mix = [](std::uint64_t x) {
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 29);
  };
  auto load8 = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word | 0x2020202020202020ull;
  };
  auto load4 = [](const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return static_cast<std::uint64_t>(word | 0x20202020u);
  };
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t h = n;
  std::uint64_t last = 0;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h ^ load8(p + i));
    last = load8(p + n - 8);  // overlaps the word before when n is not a multiple of 8
  } else if (n >= 4) {
    last = load4(p) | (load4(p + n - 4) << 32);
  } else if (n > 0) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(p[i] | 0x20) & 0xFF; };
    last = byte(0) | (byte(n / 2) << 8) | (byte(n - 1) << 16);
  }
  return mix(h ^ last);
}

// Values by member name in one flat open-addressing table: a probe hashes the name once, reads
// a few adjacent slots and compares text only when the hashes agree.
template <class Value>
class MemberTable {
 public:
  MemberTable() = default;
  MemberTable(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [name, value] : entries) insert_or_assign(name, value);
  }

  // Adds `name` or replaces the value already under it.
  void insert_or_assign(std::string_view name, Value value) {
    const std::uint64_t hash = FoldedNameHash(name);
    if (const MemberHandle known = Resolve(hash, name)) {
      entries_[known.entry_ - 1].value = std::move(value);
      return;
    }
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back(Entry{std::string(name), std::move(value)});
    Place(Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(entries_.size())});
  }

  MemberHandle Resolve(std::string_view name) const { return Resolve(FoldedNameHash(name), name); }
  // The value of a present handle of this table.
  const Value& operator[](MemberHandle handle) const { return entries_[handle.entry_ - 1].value; }

  // The value under `name`, or nullptr.
  const Value* find(std::string_view name) const {
    const MemberHandle handle = Resolve(name);
    return handle ? &(*this)[handle] : nullptr;
  }
  bool contains(std::string_view name) const { return static_cast<bool>(Resolve(name)); }
  std::size_t size() const { return entries_.size(); }

  // Visits (name, value) in the order the names were first added.
  template <class F>
  void ForEach(F&& visit) const {
    for (const Entry& e : entries_) visit(std::string_view(e.name), e.value);
  }

 private:
  struct Entry {
    std::string name;
    Value value;
  };
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;  // one past the entry's position; 0 marks an empty slot
  };

  // Byte equality by word loads, without a call: names are short.
  static bool SameBytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    auto word = [](const char* p) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      return w;
    };
    auto half = [](const char* p) {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      return w;
    };
    const char* x = a.data();
    const char* y = b.data();
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (word(x + i) != word(y + i)) return false;
      }
      return word(x + n - 8) == word(y + n - 8);
    }
    if (n >= 4) return half(x) == half(y) && half(x + n - 4) == half(y + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
      if (x[i] != y[i]) return false;
    }
    return true;
  }

  MemberHandle Resolve(std::uint64_t hash, std::string_view name) const {
    if (slots_.empty()) return {};
    const auto short_hash = static_cast<std::uint32_t>(hash);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == 0) return {};
      if (slot.hash == short_hash) {
        // Callers mostly spell a name as it was added: the exact bytes are tried first.
        const std::string& known = entries_[slot.entry - 1].name;
        if (SameBytes(known, name) || SameName(known, name)) return MemberHandle(slot.entry);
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

}  // namespace morphel::host
