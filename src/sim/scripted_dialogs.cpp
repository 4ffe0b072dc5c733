/*
 * Stands in for the user at message and about boxes. Each call is kept in the object's own list
 * and also recorded in the journal, then returns at once.
 */
#include "morphel/sim/scripted_dialogs.h"

namespace morphel::sim {

host::Result<std::int32_t> ScriptedDialogs::MsgBox(std::string_view prompt, std::int32_t buttons,
                                                   std::string_view title) {
  messages_.push_back({std::string(prompt), buttons, std::string(title)});
  journal_->Record({.kind = JournalKind::MsgBox,
                    .object = {},
                    .text = std::string(prompt),
                    .title = std::string(title),
                    .args = {host::Variant(buttons)}});
  // Queued answers are used once, in order: with 6 and 7 queued, three boxes return 6, 7 and then
  // the default answer.
  if (answers_.empty()) return default_answer_;
  const std::int32_t answer = answers_.front();
  answers_.pop_front();
  return answer;
}

host::Status ScriptedDialogs::ShowAbout(std::string_view product_name, std::string_view version) {
  abouts_.push_back({std::string(product_name), std::string(version)});
  // The journal entry carries the product name as text and the version as title.
  journal_->Record({.kind = JournalKind::About,
                    .object = {},
                    .text = std::string(product_name),
                    .title = std::string(version),
                    .args = {}});
  return {};
}

}  // namespace morphel::sim
