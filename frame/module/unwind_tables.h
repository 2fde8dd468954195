#pragma once
// The module's unwind tables, registered with the unwinder on first use rather than at load.
//
// Where exceptions unwind by tables that the start files register (32-bit x86), the start files
// hand this module's tables to the unwinder while the module loads. That first registration starts
// the thread library linked in (a record of the loading thread, a thread-local storage slot of the
// process and two handles), which no unload gives back: a load without use would lose them at every
// load. So the start files' registration is only noted at load, and made by `useUnwindTables()`,
// which every export calls before it runs code that may throw. A module that was never used is
// unloaded without the thread library ever having started. Elsewhere (64-bit Windows: the system's
// own tables) it does nothing.

namespace zrk {

// Makes sure the module's unwind tables are registered; safe from any thread, any number of times.
void useUnwindTables() noexcept;

}  // namespace zrk
