#pragma once
// What happened in a runtime, in order: the record that tests and previews read back.

#include <cstddef>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/variant.h"

namespace morphel::sim {

enum class JournalKind { Load, Resize, Move, PaintPicture, MsgBox, About, PropertyChanged };

struct JournalEntry {
  JournalKind kind = JournalKind::Load;
  std::string object = {};  // "Form1", "Text1", "Text2(3)": who raised or was called
  std::string text = {};    // MsgBox prompt, PropertyChanged name, about product name
  std::string title = {};   // MsgBox title, about version
  std::vector<host::Variant> args =
      {};  // Move and PaintPicture arguments as passed; MsgBox buttons
};

class MORPHEL_EXPORT Journal {
 public:
  void Record(JournalEntry entry);
  const std::vector<JournalEntry>& entries() const { return entries_; }
  // The entries of one kind, in order.
  std::vector<JournalEntry> Of(JournalKind kind) const;
  std::size_t Count(JournalKind kind) const;
  void Clear() { entries_.clear(); }
  // A long-running host (a preview) may switch recording off; it is on by default.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

 private:
  std::vector<JournalEntry> entries_;
  bool enabled_ = true;
};

}  // namespace morphel::sim
