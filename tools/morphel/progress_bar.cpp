/*
 * Draws a text progress bar by rewriting one terminal line in place, with drawn_ telling Update
 * and Clear whether a bar is there.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <ostream>

namespace morphel::tool {

namespace {

constexpr std::size_t kBarWidth = 30;

}  // namespace

ProgressBar::ProgressBar(std::ostream& terminal, bool shown, std::size_t total, std::string unit)
    : terminal_(terminal), shown_(shown), total_(total), unit_(std::move(unit)) {}

ProgressBar::~ProgressBar() {
  Clear();
}

void ProgressBar::Update(std::size_t done) {
  if (!shown_ || total_ == 0) return;
  const auto now = std::chrono::steady_clock::now();
  // The first draw and the final count skip the time limit, so the bar ends full.
  if (drawn_ && done < total_ && now - last_ < std::chrono::milliseconds(100)) return;
  last_ = now;
  // 7 of 20 fills 30 * 7 / 20 = 10 cells; done must not exceed total_.
  const std::size_t filled = kBarWidth * done / total_;
  terminal_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] "
            << done << "/" << total_ << " " << unit_ << "\x1B[K" << std::flush;
  drawn_ = true;
}

void ProgressBar::Clear() {
  if (!drawn_) return;
  terminal_ << "\r\x1B[K" << std::flush;
  drawn_ = false;
}

bool ErrorStreamIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace morphel::tool
