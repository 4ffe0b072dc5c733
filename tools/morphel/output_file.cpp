#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace morphel::tool {

std::string ReasonOf(const std::error_code& error) {
  std::string text = error.message();
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

namespace {

// The system's reason, as the tool's other messages are written: "no such file or directory".
std::string Reason(int error) {
  return ReasonOf(std::error_code(error, std::generic_category()));
}

// Closes the descriptor and removes the temporary file unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) {
    fd_ = ::mkstemp(path_.data());
    created_ = fd_ >= 0;
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  bool open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes it; false (errno set) when the last of the data could not be written.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
};

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::expected<void, std::string> WriteOutputFile(const std::string& target,
                                                 std::string_view contents,
                                                 const std::vector<std::string>& inputs,
                                                 std::string_view what) {
  const auto fail = [&](int error) {
    return std::unexpected(target + ": cannot write " + std::string(what) + ": " + Reason(error));
  };
  struct stat target_stat {};
  const bool exists = ::stat(target.c_str(), &target_stat) == 0;
  // Not there is the usual case; a loop of links or a name too long is said as it is.
  if (!exists && errno != ENOENT) return fail(errno);
  if (exists) {
    for (const std::string& input : inputs) {
      struct stat input_stat {};
      if (::stat(input.c_str(), &input_stat) == 0 && input_stat.st_dev == target_stat.st_dev &&
          input_stat.st_ino == target_stat.st_ino) {
        const std::string which = input == target ? "the form file itself"
                                                  : "the form file " + input + " by another name";
        return std::unexpected(target + ": is " + which + "; " + std::string(what) +
                               " would replace it");
      }
    }
  }
  if (exists && S_ISDIR(target_stat.st_mode)) return fail(EISDIR);
  // A pipe would hold the tool until some reader came, and a device is no file to keep: only a
  // regular file is written, and it is never opened, only renamed over.
  if (exists && !S_ISREG(target_stat.st_mode)) {
    const mode_t type = target_stat.st_mode;
    const std::string kind = S_ISFIFO(type)                   ? "a pipe, "
                             : S_ISSOCK(type)                 ? "a socket, "
                             : S_ISCHR(type) || S_ISBLK(type) ? "a device, "
                                                              : "";
    return std::unexpected(target + ": cannot write " + std::string(what) + ": is " + kind +
                           "not a regular file");
  }
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ignored;
  std::filesystem::path path = target;
  if (std::filesystem::is_symlink(path, ignored)) {
    path = std::filesystem::weakly_canonical(path, ignored);
  }
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Named after the target, cut so that a target whose name is as long as a name may be still
  // has a temporary beside it.
  constexpr std::size_t kLongestName = 255;
  constexpr std::string_view kSuffix = ".XXXXXX";
  const std::string stem = path.filename().string().substr(0, kLongestName - 1 - kSuffix.size());
  TemporaryFile temporary((folder / ("." + stem + std::string(kSuffix))).string());
  if (!temporary.open()) return fail(errno);
  mode_t mode = 0;
  if (exists) {
    mode = target_stat.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(temporary.fd(), mode) != 0 || !WriteAll(temporary.fd(), contents) ||
      !temporary.Close()) {
    return fail(errno);
  }
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) {
    return fail(errno);
  }
  temporary.Keep();
  return {};
}

}  // namespace morphel::tool
