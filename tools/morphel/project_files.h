#pragma once
// The files of a converted project, as text: the CMake project, a class per form, main.cpp,
// the startup code, README.md and MIGRATION.md.

#include <string>
#include <vector>

#include "project_plan.h"

namespace morphel::tool {

struct ProjectFile {
  std::string path;  // relative to the output folder, with '/'
  std::string contents;
};

// Every file of `plan`, the pictures included.
std::vector<ProjectFile> ProjectFiles(const ProjectPlan& plan);

}  // namespace morphel::tool
