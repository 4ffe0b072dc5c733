#include "form_sources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "morphel/frm/reader.h"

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

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// `relative` under `folder`, each part matched without regard to case where the exact name is
// not there: projects come from a file system that ignores case, and often differ from the disk.
fs::path OnDisk(const fs::path& folder, const fs::path& relative) {
  fs::path at = folder;
  for (const fs::path& part : relative) {
    std::error_code ignored;
    fs::path exact = at / part;
    if (part == "." || part == ".." || fs::exists(exact, ignored)) {
      at = std::move(exact);
      continue;
    }
    const std::string wanted = part.string();
    bool found = false;
    for (fs::directory_iterator it(at.empty() ? fs::path(".") : at, ignored), end;
         !ignored && it != end; it.increment(ignored)) {
      const std::string name = it->path().filename().string();
      if (name.size() == wanted.size() && EndsWithNoCase(name, wanted)) {
        at /= name;
        found = true;
        break;
      }
    }
    if (!found) return folder / relative;  // not there: named as the project has it
  }
  return at;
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
  std::istringstream in(std::move(*contents));
  const fs::path folder = fs::path(project).parent_path();
  std::string line;
  while (std::getline(in, line)) {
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
    std::replace(file.begin(), file.end(), '\\', '/');
    out.push_back({OnDisk(folder, file).string(), ""});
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
    out.push_back({folder, folder + ": cannot read the folder: " + error.message()});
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
