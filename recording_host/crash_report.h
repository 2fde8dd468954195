#pragma once
// A host program's last word (the tests' and ddprobe's): a crash ends it with a failure status and
// one line that says so, every time, whatever Wine's debugger would have done.
//
// After endOnCrash(subject, status), an exception that no handler takes (an access violation, an
// illegal instruction, ...; in the component or the program, on any thread) flushes standard
// output, writes one line on standard error and ends the process at once with `status`:
//   SUBJECT: exception 0xC0000005 (access violation) at ZRKQWLV90537402.dll+0x1A2B3
// SUBJECT is what subject() says ("ddprobe: crashed", "[  CRASHED ] Suite.Test"); the place is the
// module that holds the faulting instruction and its offset there (the bare address where no module
// holds it); the name in parentheses is there for the common exceptions. What the C runtime's own
// handler takes (a signal handler's, a C++ exception on its way to std::terminate) stays the
// runtime's. A stack overflow may leave no room for the line: Wine then ends the process with
// status 1.

#include <string>

namespace hosttest {

void endOnCrash(std::string (*subject)(), int status);

// Ends the process now with `status`: standard output flushed, then `line` and a line end on
// standard error; no destructor or atexit handler runs.
[[noreturn]] void endNow(const std::string& line, int status);

}  // namespace hosttest
