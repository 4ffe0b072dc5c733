#pragma once
// Runs a form file in the in-memory runtime with its Morphel component, as the tool's commands
// need it.

#include <expected>
#include <memory>
#include <string>

#include "command_line.h"
#include "layout.h"
#include "morphel/engine/module.h"
#include "morphel/frm/document.h"

namespace morphel::tool {

struct PreviewResult {
  frm::Document document;
  FormLayout design;   // as the file lays it out, before the component runs
  FormLayout resized;  // after Load, the first Resize and the requested size
  std::vector<engine::ControlRecord> reference;  // the layout the component captured
};

// Bad input (unreadable file, a form that cannot be built, a component that refuses its stored
// properties) gives a one-line message.
std::expected<PreviewResult, std::string> RunPreview(const CommandLine& command);

}  // namespace morphel::tool
