#pragma once
// What 'morphel inspect' prints: the parsed file as a tree, then the captured reference layout.

#include <string>
#include <vector>

#include "morphel/engine/registry.h"
#include "morphel/frm/document.h"

namespace morphel::tool {

std::string DocumentTree(const frm::Document& document);
std::string ReferenceTable(const std::vector<engine::ControlRecord>& records);

}  // namespace morphel::tool
