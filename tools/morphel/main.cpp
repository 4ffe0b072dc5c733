// morphel: previews how a Visual Basic 6 form file's layout follows the form's size.

#include <iostream>
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "command.h"
#include "leave_to_exit.h"
#include "morphel/version.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--version") {
    if (args.size() > 1)
      return morphel::tool::UsageError(std::cerr, "--version takes no arguments");
    std::cout << "morphel " << morphel::kVersion << "\n";
    return 0;
  }
  morphel::tool::LeaveObjectsToExit();
#if defined(__GLIBC__)
  // A fixed threshold for blocks the C library maps on their own, for the commands that run a
  // form in the in-memory runtime: once a large form file's buffers were freed it would rise to
  // their size, and the large tables built next (the registry's, the table's rows) would grow
  // inside the heap, leaving their old storage there. Toolkit commands keep the library's own.
  if (!args.empty() && (args[0] == "preview" || args[0] == "inspect" || args[0] == "check")) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
  }
#endif
  try {
    return morphel::tool::RunCommandLine(args, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    return morphel::tool::BadInput(std::cerr, "not enough memory");
  } catch (const std::exception& error) {
    return morphel::tool::BadInput(std::cerr, error.what());
  }
}
