#pragma once
// Qt's own notes on standard error, kept to what a user of the tool needs.

namespace morphel::tool {

// From here on Qt's debug, info and warning messages (an offscreen platform that cannot pass
// size hints, a runtime folder not set) are dropped, so that the tool's errors stay one line of
// its own; critical and fatal ones are still printed, as one line each.
void QuietQtNotes();

}  // namespace morphel::tool
