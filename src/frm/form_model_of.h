#pragma once
// The form's own block resolved: its numbers checked, its inner size, frame, scale, window state
// and font.

#include <expected>
#include <string_view>

#include "morphel/frm/document.h"
#include "morphel/frm/form_model.h"
#include "morphel/frm/read_error.h"

namespace morphel::frm {

// Fills the form's own fields of `model` from `form` (a VB.Form or VB.MDIForm block, `mdi` for
// the latter), or refuses a number of it that no field holds; `model.twips_per_pixel` is set.
std::expected<void, ReadError> ResolveForm(const Block& form, bool mdi, FormModel& model,
                                           std::string_view file_name);

}  // namespace morphel::frm
