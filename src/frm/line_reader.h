#pragma once
// A form file's lines, one at a time: from text in memory, or from a file read a chunk at a
// time, so that a large file is never held whole.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace morphel::frm {

// A line ends at CR LF, LF or a lone CR. Read from a stream, a line lasts until the next call.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  // From the stream's current position to its end.
  explicit LineReader(std::istream& in) : in_(&in) {}

  bool Next(std::string_view& line) {
    // A plain scan: find_first_of looks up every byte in the set, several times slower here.
    std::size_t end = position_;
    while (true) {
      while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
      // Whole when ended by LF, or by CR with the byte after it at hand (it may be an LF).
      if (end < bytes_.size() && (bytes_[end] == '\n' || end + 1 < bytes_.size())) break;
      if (!Refill(end)) break;
    }
    if (position_ >= bytes_.size()) return false;
    ++number_;
    if (end == bytes_.size()) {
      line = bytes_.substr(position_);
      position_ = bytes_.size();
      return true;
    }
    line = bytes_.substr(position_, end - position_);
    position_ = end + 1;
    if (bytes_[end] == '\r' && position_ < bytes_.size() && bytes_[position_] == '\n') {
      ++position_;
    }
    return true;
  }
  std::int64_t number() const { return number_; }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << 20;

  // Keeps the bytes not yet given out and adds the stream's next chunk; false at its end.
  // `end` (an offset into the bytes) moves with them.
  bool Refill(std::size_t& end) {
    if (in_ == nullptr || !*in_) return false;
    buffer_.erase(0, position_);
    end -= position_;
    position_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    in_->read(buffer_.data() + kept, static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<std::size_t>(in_->gcount());
    buffer_.resize(kept + got);
    bytes_ = buffer_;
    return got > 0;
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  std::int64_t number_ = 0;
  std::istream* in_ = nullptr;
  std::string buffer_;  // read from the stream: the line being read and what follows it
};

}  // namespace morphel::frm
