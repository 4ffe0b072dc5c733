#pragma once
// Resolves a parsed form file into its model: every builder of windows starts from it.

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/frm/document.h"
#include "morphel/frm/form_model.h"
#include "morphel/frm/read_error.h"
#include "morphel/host/variant.h"

namespace morphel::frm {

struct ModelOptions {
  // Twips per pixel of the machine that saved the file; unset: as the file tells
  // (TwipsPerPixelOf), else 15.
  std::optional<float> twips_per_pixel = {};
};

// Where StreamModel hands a form on as it resolves it.
struct ModelStream {
  // First, the form's own fields (`model` has no controls yet), how many controls follow and the
  // lower-case classes, with their library, of the controls that have a Font group.
  std::function<void(const FormModel& model, std::size_t controls,
                     const std::set<std::string, std::less<>>& classes_with_font)>
      start;
  // Then each control in file order, a container before what it holds, with its index.
  std::function<void(const FormModel& model, std::size_t index, const ControlModel& control)> each;
};

// The twips per pixel of the machine that saved the file, where the file tells: a pixel-mode
// form holds its inner size both in twips (ClientWidth) and in pixels (ScaleWidth).
MORPHEL_EXPORT std::optional<float> TwipsPerPixelOf(const Document& document);

// A value as the host's property bag hands it back: numbers as Long where whole, else Double;
// strings as String; words as written; empty for data kept in the .frx.
MORPHEL_EXPORT host::Variant StoredValue(const Value& value);

// The model of `document`, or the first fault that no builder could build (a number no field
// holds, a bad Index, a control array of two classes), with its line; `file_name` names the
// file in errors.
MORPHEL_EXPORT std::expected<FormModel, ReadError> BuildModel(const Document& document,
                                                              std::string_view file_name,
                                                              const ModelOptions& options = {});
// The same, taking the properties out of `document` instead of copying them: a large form needs
// half the memory. `document` is left without its controls.
MORPHEL_EXPORT std::expected<FormModel, ReadError> BuildModel(Document&& document,
                                                              std::string_view file_name,
                                                              const ModelOptions& options = {});
// The same, handing each control to `stream` as soon as it is resolved instead of keeping it:
// a large form's model is never whole. The model comes back without its controls; a fault is
// the one BuildModel gives, though `stream` may have been given the controls before it.
MORPHEL_EXPORT std::expected<FormModel, ReadError> StreamModel(Document&& document,
                                                               std::string_view file_name,
                                                               const ModelOptions& options,
                                                               const ModelStream& stream);

}  // namespace morphel::frm
