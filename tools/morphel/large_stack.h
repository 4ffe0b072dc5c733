#pragma once
// Work whose depth of calls grows with its input, run where the stack is large enough for it.

#include <cstddef>
#include <functional>

namespace morphel::tool {

// Runs `work` on a thread of its own with a stack of `bytes` and returns its result; runs it on
// the calling thread when no such thread can be made. Qt takes the first thread that uses it as
// its main thread, so a command that runs all of its Qt work here may paint from it.
int RunWithStack(std::size_t bytes, const std::function<int()>& work);

}  // namespace morphel::tool
