#pragma once
// Member groups that forms and controls have alike: the font members and the background
// picture members.

#include <cstddef>
#include <memory>
#include <string>

#include "control_kind.h"
#include "morphel/host/object.h"
#include "morphel/sim/font.h"
#include "morphel/sim/picture.h"

namespace morphel::sim {

struct RuntimeCore;

// Font (the object) and the old FontName ... FontStrikethru members that reach its values.
host::Result<host::Variant> GetFontMember(MemberId id, const std::shared_ptr<Font>& font);
// One of the old members (FontSize ...), not the object.
host::Result<host::Variant> GetFontValue(MemberId id, Font& font);
host::Status SetFontMember(MemberId id, Font& font, const host::Variant& value);

// Picture and AutoRedraw.
host::Result<host::Variant> GetPictureMember(MemberId id, const std::shared_ptr<Picture>& picture,
                                             bool auto_redraw);
host::Status SetPictureMember(MemberId id, std::shared_ptr<Picture>& picture, bool& auto_redraw,
                              const host::Variant& value);

// PaintPicture (picture, x, y [, ...]) with at most `max_args` arguments: checked, then
// recorded in the journal under `object`.
host::Result<host::Variant> PaintPicture(RuntimeCore& core, const std::string& object,
                                         host::Args args, std::size_t max_args);

}  // namespace morphel::sim
