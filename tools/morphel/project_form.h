#pragma once
// One form of a project, planned for the converted program: its window built from the file,
// its names made C++ identifiers, its Designer file and pictures, its event procedures as slots.
// Needs a QApplication.

#include <expected>
#include <string>

#include "morphel/frm/reader.h"
#include "project_names.h"
#include "project_plan.h"

namespace morphel::tool {

// The plan of the form file at `path`, its class named through `classes`; the one-line error of
// reading or building it otherwise.
std::expected<FormPlan, std::string> PlanForm(const std::string& path,
                                              const frm::ReadLimits& limits,
                                              IdentifierSet& classes);

}  // namespace morphel::tool
