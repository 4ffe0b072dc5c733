#pragma once
// The form's own block as the runtime takes it: its numbers checked, its inner size, frame,
// scale, window state and font.

#include <expected>
#include <string_view>

#include "morphel/frm/document.h"
#include "morphel/frm/read_error.h"
#include "morphel/sim/form.h"
#include "morphel/sim/sim_screen.h"

namespace morphel::frm {

// Describes the form of `form` (a VB.Form or VB.MDIForm block), or refuses a number of it that
// no field holds; `twips_per_pixel` is that of the machine that saved the file.
std::expected<sim::FormSpec, ReadError> FormSpecOf(const Block& form, bool mdi,
                                                   const sim::SimScreen& screen,
                                                   float twips_per_pixel,
                                                   std::string_view file_name);

}  // namespace morphel::frm
