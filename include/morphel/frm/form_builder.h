#pragma once
// Builds a form of the in-memory runtime from a form file's model (part of morphel::sim, which
// builds on the reader).

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "morphel/export.h"
#include "morphel/frm/document.h"
#include "morphel/frm/form_model.h"
#include "morphel/frm/model_builder.h"
#include "morphel/frm/read_error.h"
#include "morphel/host/property_bag.h"
#include "morphel/sim/runtime.h"

namespace morphel::frm {

struct BuildOptions {
  // Twips per pixel of the machine that saved the file (15 at 96 dpi, 12 at 120 dpi): the unit
  // of a pixel-mode container's line coordinates.
  float twips_per_pixel = 15.0f;
};

struct BuiltForm {
  sim::FormPtr form;
  // The file's MorphelCtl.Morphel control and its stored properties (numbers as Long, strings
  // as String); both null/empty when the file has none. Only the first one counts.
  sim::ControlPtr morphel;
  std::optional<host::MemoryPropertyBag> morphel_bag;
  // Each control's class as the file writes it ("VB.TextBox"); the runtime reports TypeName.
  std::unordered_map<const sim::Control*, std::string> class_names;
};

// Creates the form and its controls of `model` in `runtime`, in file order. `file_name` names the
// file in errors of what the runtime refuses, which carry the line of the block or property.
MORPHEL_EXPORT std::expected<BuiltForm, ReadError> BuildForm(const FormModel& model,
                                                             sim::Runtime& runtime,
                                                             std::string_view file_name);
// The same, freeing what each control's properties take as soon as the control is built: for a
// large form. `model` is left with its controls' names and places only.
MORPHEL_EXPORT std::expected<BuiltForm, ReadError> BuildForm(FormModel&& model,
                                                             sim::Runtime& runtime,
                                                             std::string_view file_name);

// Builds the model of `document` first (BuildModel), with the options' twips per pixel.
MORPHEL_EXPORT std::expected<BuiltForm, ReadError> BuildForm(const Document& document,
                                                             sim::Runtime& runtime,
                                                             std::string_view file_name,
                                                             const BuildOptions& options = {});
// The same, taking `document` apart as it goes (BuildModel of an rvalue).
MORPHEL_EXPORT std::expected<BuiltForm, ReadError> BuildForm(Document&& document,
                                                             sim::Runtime& runtime,
                                                             std::string_view file_name,
                                                             const BuildOptions& options = {});

}  // namespace morphel::frm
