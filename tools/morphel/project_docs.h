#pragma once
// The texts a converted project says itself in: README.md (how to build it, which form starts)
// and MIGRATION.md (per form, what was not carried, with counts).

#include <string>

#include "project_plan.h"

namespace morphel::tool {

std::string ReadmeText(const ProjectPlan& plan);
std::string MigrationText(const ProjectPlan& plan);

}  // namespace morphel::tool
