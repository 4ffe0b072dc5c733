#pragma once
// Reads the text after the '=' of a property line into a Value.

#include <expected>
#include <string_view>

#include "morphel/frm/document.h"
#include "morphel/frm/read_error.h"

namespace morphel::frm {

// Fails with NoValue, UnclosedString or TextAfterValue; the caller adds file and line.
std::expected<Value, ReadErrorCode> ParseValue(std::string_view text);

// A quoted string at the start of `text`, doubled quotes made single; `rest` gets what follows.
std::expected<std::string, ReadErrorCode> ParseQuoted(std::string_view text,
                                                      std::string_view& rest);

// Blanks (spaces, tabs) removed at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace morphel::frm
