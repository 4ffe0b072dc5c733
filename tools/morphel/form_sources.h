#pragma once
// The form files a batch command reads: named one by one, found in a folder, or listed by a
// Visual Basic project.

#include <cstdint>
#include <string>
#include <vector>

namespace morphel::tool {

struct FormSource {
  std::string path;   // as it will be opened and named in messages
  std::string error;  // set when the operand itself cannot be read (a project that is not there)
};

// Each operand in turn: a folder gives its .frm files (and those of its subfolders) sorted by
// path; a .vbp project gives its Form= entries (MDI forms too), relative to the project's
// folder, with either slash; anything else is taken as a form file. Every path is listed once.
// A project larger than `max_project_bytes` gives an error in place of its forms; a project's
// line that names a device or a pipe, or holds a NUL byte, gives an error in place of its form.
std::vector<FormSource> FindForms(const std::vector<std::string>& operands,
                                  std::uint64_t max_project_bytes);

}  // namespace morphel::tool
