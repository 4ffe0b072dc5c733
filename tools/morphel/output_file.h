#pragma once
// Files the tool writes: never one of its inputs, never left half written.

#include <expected>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace morphel::tool {

// Writes `contents` to `target` through a temporary file beside it that is renamed over it, so
// a failed write leaves the target as it was and no half file. A target that is one of `inputs`
// (the same file, also through a symbolic or a hard link) is refused before anything is written.
// A target that is there and is not a regular file (a device, a pipe, /dev/stdout) is refused
// before anything is written.
// The error is a one-line message that names the target, `what` ("the picture") and the
// system's reason.
std::expected<void, std::string> WriteOutputFile(const std::string& target,
                                                 std::string_view contents,
                                                 const std::vector<std::string>& inputs,
                                                 std::string_view what);

// The system's reason, as the tool's messages write it: "operation not permitted".
std::string ReasonOf(const std::error_code& error);

}  // namespace morphel::tool
