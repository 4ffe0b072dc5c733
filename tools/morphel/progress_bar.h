#pragma once
// A progress bar on a terminal's last line, kept under the lines a command prints above it.

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace morphel::tool {

class ProgressBar {
 public:
  // Draws on `terminal` only when `shown` (the stream is a terminal); otherwise does nothing.
  ProgressBar(std::ostream& terminal, bool shown, std::size_t total, std::string unit);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` of the total are finished; redrawn at most every tenth of a second, and at the end.
  void Update(std::size_t done);
  // Takes the bar off its line, so a line printed next starts on a clean one; the next
  // Update draws it again.
  void Clear();

 private:
  std::ostream& terminal_;
  bool shown_;
  bool drawn_ = false;
  std::size_t total_;
  std::string unit_;
  std::chrono::steady_clock::time_point last_{};
};

// Whether the standard error stream is a terminal.
bool ErrorStreamIsTerminal();

}  // namespace morphel::tool
