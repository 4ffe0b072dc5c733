#pragma once
// Reading a block's properties as the widgets need them.

#include <QString>
#include <optional>
#include <string_view>

#include "morphel/frm/document.h"

namespace morphel::qtfrm {

// A number property, else `fallback` (also for a property written as text or a file reference).
double NumberOf(const frm::Block& block, std::string_view name, double fallback = 0);
int IntOf(const frm::Block& block, std::string_view name, int fallback = 0);
bool FlagOf(const frm::Block& block, std::string_view name, bool fallback);
// A text property (already UTF-8); null when absent or kept in the .frx file.
std::optional<QString> TextOf(const frm::Block& block, std::string_view name);
std::optional<QString> TextOf(const frm::PropertyGroup& group, std::string_view name);
double NumberOf(const frm::PropertyGroup& group, std::string_view name, double fallback = 0);

}  // namespace morphel::qtfrm
