#pragma once
// Reading the values of a form file's blocks as the builder needs them: numbers, fonts, indexed
// names, and a walk over every control.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/frm/document.h"
#include "morphel/frm/font_model.h"
#include "morphel/host/variant.h"

namespace morphel::frm {

// `name` is one of `names`, compared as the host compares names.
bool IsOneOf(std::string_view name, std::span<const char* const> names);

// A name the runtime may have as a member: letters, digits and underscores, not leading.
bool IsSimpleName(std::string_view name);

// The first property of that name when it holds a number; null otherwise.
const Value* NumberOf(const std::vector<Property>& properties, std::string_view name);

// Whole numbers as Long, the rest as Double: what the host's property bag hands back.
host::Variant NumberVariant(double number);

// The whole number between `prefix` and `suffix` in `name` ("ColWidth(" 3 ")"); -1 otherwise.
int NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix = {});

// "Tab(1).Control(0)" -> 1, or -1 for any other name.
int TabOfControlEntry(std::string_view name);

// The font size of the block that the host would refuse, or null.
const Property* BadFontSize(const Block& block);

// The class as the runtime knows it: the first versions of the designer wrote the built-in
// controls without their library ("CommandButton", "Form"), the later ones with it ("VB.Form").
std::string RuntimeClassOf(std::string_view written);

// The class of the Morphel component on a form.
inline constexpr std::string_view kComponentClass = "MorphelCtl.Morphel";

// The first component (MorphelCtl.Morphel) in file order, or null.
const Block* FindComponent(const Block& form);

// Calls `visit` with every control of the form in file order, depth first, while it returns
// true; an explicit stack, as nesting is bounded by the reader but not small.
template <class Visit>
void WalkControls(const Block& form, Visit visit) {
  std::vector<const Block*> pending;
  const auto push_children = [&](const Block& block) {
    for (auto it = block.children.rbegin(); it != block.children.rend(); ++it) {
      pending.push_back(&*it);
    }
  };
  push_children(form);
  while (!pending.empty()) {
    const Block* block = pending.back();
    pending.pop_back();
    if (!visit(*block)) return;
    push_children(*block);
  }
}

}  // namespace morphel::frm
