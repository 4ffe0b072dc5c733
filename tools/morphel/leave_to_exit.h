#pragma once
// What the process is about to drop anyway: a large form's runtime takes longer to free, control
// by control, than the system takes to reclaim the whole process.

#include <memory>

namespace morphel::tool {

// From now on LeaveToExit keeps what it is given until the process ends. The program asks for
// it; tests, which run many commands in one process, do not. Sanitized builds free as usual, so
// that their checks see the teardown.
void LeaveObjectsToExit();

// Drops `object` now, or keeps it to the process's end when the program asked for that.
void LeaveToExit(std::shared_ptr<void> object);

}  // namespace morphel::tool
