// The module's unwind tables registered on first use (see unwind_tables.h).

#include "frame/module/unwind_tables.h"

#include <windows.h>

#if defined(__i386__) && !defined(__SEH__) && !defined(__USING_SJLJ_EXCEPTIONS__)

// The link (CMakeLists.txt) routes the start files' calls of the unwinder's registration to the
// __wrap_ functions below; __real_ reaches the unwinder's own.
extern "C" {
void __real___register_frame_info(const void* tables, void* object);
void* __real___deregister_frame_info(const void* tables);
void __wrap___register_frame_info(const void* tables, void* object);
void* __wrap___deregister_frame_info(const void* tables);
}

namespace {

// What the start files asked to register at load; registered by the first use.
const void* g_tables = nullptr;
void* g_object = nullptr;
INIT_ONCE g_registered = INIT_ONCE_STATIC_INIT;
bool g_done = false;

BOOL CALLBACK registerTables(PINIT_ONCE, PVOID, PVOID*) {
    if (g_tables) __real___register_frame_info(g_tables, g_object);
    g_done = g_tables != nullptr;
    return TRUE;
}

}  // namespace

// At load, from the start files: noted only.
extern "C" void __wrap___register_frame_info(const void* tables, void* object) {
    g_tables = tables;
    g_object = object;
}

// At unload, from the start files: undone only where it was made.
extern "C" void* __wrap___deregister_frame_info(const void* tables) {
    if (!g_done) return g_object;
    g_done = false;
    return __real___deregister_frame_info(tables);
}

namespace zrk {

void useUnwindTables() noexcept {
    InitOnceExecuteOnce(&g_registered, registerTables, nullptr, nullptr);
}

}  // namespace zrk

#else

namespace zrk {

void useUnwindTables() noexcept {}

}  // namespace zrk

#endif
