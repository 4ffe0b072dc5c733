#pragma once
// Dialogs answered from a script: message boxes take queued answers, and everything shown is
// recorded.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/dialogs.h"
#include "morphel/sim/journal.h"

namespace morphel::sim {

struct ShownMessage {
  std::string prompt;
  std::int32_t buttons = 0;
  std::string title;
};

struct ShownAbout {
  std::string product_name;
  std::string version;
};

class MORPHEL_EXPORT ScriptedDialogs final : public host::Dialogs {
 public:
  explicit ScriptedDialogs(Journal& journal) : journal_(&journal) {}

  host::Result<std::int32_t> MsgBox(std::string_view prompt, std::int32_t buttons,
                                    std::string_view title) override;
  host::Status ShowAbout(std::string_view product_name, std::string_view version) override;

  // The next message box returns `answer` (6 Yes, 7 No, ...); answers are used in order.
  void QueueAnswer(std::int32_t answer) { answers_.push_back(answer); }
  // What a message box returns when no answer is queued: No (7) unless set otherwise.
  void SetDefaultAnswer(std::int32_t answer) { default_answer_ = answer; }
  std::size_t pending_answers() const { return answers_.size(); }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  const std::vector<ShownAbout>& abouts() const { return abouts_; }

 private:
  Journal* journal_;
  std::deque<std::int32_t> answers_;
  std::int32_t default_answer_ = host::kAnswerNo;
  std::vector<ShownMessage> messages_;
  std::vector<ShownAbout> abouts_;
};

}  // namespace morphel::sim
