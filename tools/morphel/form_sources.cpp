#include "form_sources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <unordered_map>

#include "morphel/frm/reader.h"
#include "output_file.h"
#include "trimmed.h"

namespace morphel::tool {

namespace {

namespace fs = std::filesystem;

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The names of each folder a project's lines look into, read once and kept by their lower-case
// spelling: a project of many lines in a folder of many files costs one scan of the folder, not
// one per line.
class FolderIndex {
 public:
  // The name in `folder` that is `wanted` in another letter case; empty when there is none.
  std::string Find(const fs::path& folder, const std::string& wanted) {
    auto [entry, added] = folders_.try_emplace(folder.string());
    if (added) {
      std::error_code ignored;
      for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ignored), end;
           !ignored && it != end; it.increment(ignored)) {
        std::string name = it->path().filename().string();
        // The first of the names that differ only in case, as the scan in order found it.
        entry->second.try_emplace(Lower(name), std::move(name));
      }
    }
    const auto found = entry->second.find(Lower(wanted));
    return found == entry->second.end() ? std::string() : found->second;
  }

 private:
  static std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  }
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders_;
};

// `relative` under `folder`, each part matched without regard to case where the exact name is
// not there: projects come from a file system that ignores case, and often differ from the disk.
fs::path OnDisk(const fs::path& folder, const fs::path& relative, FolderIndex& index) {
  fs::path at = folder;
  for (const fs::path& part : relative) {
    std::error_code ignored;
    fs::path exact = at / part;
    if (part == "." || part == ".." || fs::exists(exact, ignored)) {
      at = std::move(exact);
      continue;
    }
    const std::string name = index.Find(at, part.string());
    if (name.empty()) return folder / relative;  // not there: named as the project has it
    at /= name;
  }
  return at;
}

// Why a project's line names no form that can be read, before anything is opened: a device or
// a pipe would be read (or waited on) as if it were a form. Empty when it is a file, or when the
// reader says best why not (not there, a folder, a loop of links).
std::string NotAFile(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return "";
  const mode_t type = status.st_mode;
  if (S_ISREG(type) || S_ISDIR(type)) return "";
  const std::string kind = S_ISFIFO(type)                   ? "a pipe, "
                           : S_ISSOCK(type)                 ? "a socket, "
                           : S_ISCHR(type) || S_ISBLK(type) ? "a device, "
                                                            : "";
  return path.string() + ": cannot open the file: it is " + kind + "not a regular file";
}

// A project lists its forms as "Form=frmMain.frm" or "Form=Forms\\frmMain.frm". It is read whole
// within the form files' own limit, so a device or a huge file named .vbp cannot exhaust memory.
void ProjectForms(const std::string& project, std::uint64_t max_bytes,
                  std::vector<FormSource>& out) {
  auto contents = frm::ReadFileBytes(project, max_bytes);
  if (!contents) {
    const frm::ReadError& error = contents.error();
    out.push_back(
        {project, error.code == frm::ReadErrorCode::TooLarge
                      ? project + ": the project is too large: more than " + error.detail + " bytes"
                      : project + ": cannot open the project: " + error.detail});
    return;
  }
  // An editor that saved the project as UTF-8 may have put a byte order mark before its first
  // line, which may be a Form= line.
  if (contents->starts_with("\xEF\xBB\xBF")) contents->erase(0, 3);
  std::istringstream in(std::move(*contents));
  const fs::path folder = fs::path(project).parent_path();
  FolderIndex index;
  std::string line;
  std::uint64_t line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    std::string_view text = Trimmed(line);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    std::string key(Trimmed(text.substr(0, equals)));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (key != "form") continue;
    std::string file(Trimmed(text.substr(equals + 1)));
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') {
      file = file.substr(1, file.size() - 2);
    }
    if (file.empty()) continue;
    // The system would take the name only up to the NUL, and read another file than the line
    // names.
    if (file.find('\0') != std::string::npos) {
      const std::string where = project + ":" + std::to_string(line_number);
      out.push_back({where, where + ": the form's file name holds a NUL byte"});
      continue;
    }
    std::replace(file.begin(), file.end(), '\\', '/');
    std::string path = OnDisk(folder, file, index).string();
    // Read as a form, the project itself would be refused for its own first line.
    if (std::error_code ignored; fs::equivalent(path, project, ignored)) {
      const std::string where = project + ":" + std::to_string(line_number);
      out.push_back({where, where + ": the project names itself as a form"});
      continue;
    }
    std::string error = NotAFile(path);
    out.push_back({std::move(path), std::move(error)});
  }
}

void FolderForms(const std::string& folder, std::vector<FormSource>& out) {
  std::vector<std::string> found;
  std::error_code error;
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, error),
       end;
       it != end; it.increment(error)) {
    if (error) break;
    // A link that leads nowhere (or round in a loop) is listed too, to be refused with why;
    // anything else that is not a file (a pipe, a device) is not a form the folder holds.
    std::error_code ignored;
    const bool file = it->is_regular_file(ignored) ||
                      (it->is_symlink(ignored) && !fs::exists(it->path(), ignored));
    if (file && EndsWithNoCase(it->path().string(), ".frm")) {
      found.push_back(it->path().string());
    }
  }
  if (error) {
    out.push_back({folder, folder + ": cannot read the folder: " + ReasonOf(error)});
  }
  std::sort(found.begin(), found.end());
  for (std::string& path : found) out.push_back({std::move(path), ""});
}

}  // namespace

std::vector<FormSource> FindForms(const std::vector<std::string>& operands,
                                  std::uint64_t max_project_bytes) {
  std::vector<FormSource> all;
  for (const std::string& operand : operands) {
    std::error_code ignored;
    if (fs::is_directory(operand, ignored)) {
      FolderForms(operand, all);
    } else if (EndsWithNoCase(operand, ".vbp")) {
      ProjectForms(operand, max_project_bytes, all);
    } else {
      all.push_back({operand, ""});
    }
  }
  // A form named twice (by a project and a folder, say) is read once.
  std::vector<FormSource> unique;
  std::set<std::string> seen;
  for (FormSource& source : all) {
    std::error_code ignored;
    const std::string key = fs::weakly_canonical(source.path, ignored).string();
    if (seen.insert(key.empty() ? source.path : key).second) unique.push_back(std::move(source));
  }
  return unique;
}

}  // namespace morphel::tool
