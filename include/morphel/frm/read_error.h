#pragma once
// Why a form file could not be read, with the file and the line.

#include <cstdint>
#include <string>

#include "morphel/export.h"

namespace morphel::frm {

enum class ReadErrorCode {
  CannotOpen,
  NoVersion,
  BadVersion,
  UnexpectedBeforeForm,
  NoFormBlock,
  BadBegin,
  EndWithoutBegin,
  BeginWithoutEnd,
  BadBeginProperty,
  EndPropertyWithoutBeginProperty,
  BeginPropertyWithoutEndProperty,
  BlockInsideGroup,
  BadPropertyLine,
  NoValue,
  UnclosedString,
  TextAfterValue,
  BadObjectLine,
  TooDeep,
  NulByte,
  NotAForm,
  DuplicateControl,
  BadIndex,
  NotAContainer,
  BadValue,
  TooLarge,
  TooManyControls,
  MixedArray,
  Utf16,
  OutOfMemory,
};

struct MORPHEL_EXPORT ReadError {
  ReadErrorCode code = ReadErrorCode::CannotOpen;
  std::string file;       // as the caller named it
  std::int64_t line = 0;  // 1-based; 0 when the error concerns the whole file
  std::string detail;     // the name or text the message quotes

  // One line: "Form1.frm:12: 'End' without 'Begin'".
  std::string Message() const;
};

}  // namespace morphel::frm
