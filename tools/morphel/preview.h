#pragma once
// Runs a form file in the in-memory runtime with its Morphel component, as the tool's commands
// need it.

#include <expected>
#include <memory>
#include <string>

#include "layout.h"
#include "morphel/engine/module.h"
#include "morphel/frm/document.h"
#include "option_values.h"

namespace morphel::tool {

struct PreviewOptions {
  std::string form_file;
  std::optional<PixelSize> screen;         // pixels; unset: the design screen
  std::optional<PixelSize> design_screen;  // pixels; unset: from the file, else 1024x768
  SizeRequest request;                     // then size the form so; empty: leave it
};

struct PreviewResult {
  frm::Document document;
  FormLayout design;   // as the file lays it out, before the component runs
  FormLayout resized;  // after Load, the first Resize and the requested size
  std::vector<engine::ControlRecord> reference;  // the layout the component captured
};

// Bad input (unreadable file, a form that cannot be built, a component that refuses its stored
// properties) gives a one-line message.
std::expected<PreviewResult, std::string> RunPreview(const PreviewOptions& command);

}  // namespace morphel::tool
