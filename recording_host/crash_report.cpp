// A crash said in one line, with a failure status.

#include "recording_host/crash_report.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "recording_host/values.h"

namespace hosttest {
namespace {

// Set by endOnCrash. onCrash calls it for the start of the crash line, so endOnCrash must run
// before a crash can be reported.
std::string (*crashSubject)() = nullptr;
int crashStatus = 1;
LPTOP_LEVEL_EXCEPTION_FILTER runtimeFilter = nullptr;  // the C runtime's, which goes first
// Id of the thread that is writing the report, or 0 while none is. onCrash claims it once with a
// compare-exchange.
volatile LONG reportingThread = 0;

// Names only these common codes. nullptr for any other code makes onCrash leave out the
// parenthesised name.
const char* exceptionName(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "access violation";
        case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
        case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer division by zero";
        case EXCEPTION_BREAKPOINT: return "breakpoint";
        default: return nullptr;
    }
}

std::string hexAddress(std::uintptr_t value) {
    char text[24];
    // The value is widened to unsigned long long so %llX prints a 64-bit address in uppercase hex.
    // 24 characters hold "0x", 16 digits and the terminator.
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// "MODULE+0xOFFSET" for the code at `address`, or the bare address.
std::string place(void* address) {
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH];
    // FROM_ADDRESS finds the module that contains the address, and UNCHANGED_REFCOUNT takes no
    // module reference that would need releasing.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module) ||
        !GetModuleFileNameW(module, path, MAX_PATH))
        return hexAddress(reinterpret_cast<std::uintptr_t>(address));
    std::wstring_view name(path);
    // find_last_of gives npos when there is no separator, and npos + 1 wraps to 0, keeping the
    // whole name. For example, "C:\dir\x.dll" becomes "x.dll".
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return utf8(name) + "+" +
           hexAddress(reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module));
}

LONG WINAPI onCrash(EXCEPTION_POINTERS* exception) {
    // The filter installed before onCrash gets first say. If it does anything other than continue
    // the search, its answer stands and no line is written.
    if (runtimeFilter) {
        LONG taken = runtimeFilter(exception);
        if (taken != EXCEPTION_CONTINUE_SEARCH) return taken;
    }
    // One report: a crash while reporting ends the process at once; another thread's waits.
    LONG self = static_cast<LONG>(GetCurrentThreadId());
    LONG reporting = InterlockedCompareExchange(&reportingThread, self, 0);
    // The same thread arriving again means it crashed while reporting, so the process ends without
    // writing a line. Any other thread sleeps forever while the first one's endNow ends the
    // process.
    if (reporting == self) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(crashStatus));
    if (reporting != 0) Sleep(INFINITE);
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    std::string line = crashSubject() + ": exception " + hex32(record.ExceptionCode);
    if (const char* name = exceptionName(record.ExceptionCode)) line += std::string(" (") + name + ")";
    // endNow is [[noreturn]], so no return statement follows.
    endNow(line + " at " + place(record.ExceptionAddress), crashStatus);
}

}  // namespace

void endOnCrash(std::string (*subject)(), int status) {
    crashSubject = subject;
    crashStatus = status;
    // The previous filter is kept so that onCrash can chain to it.
    runtimeFilter = SetUnhandledExceptionFilter(onCrash);
}

void endNow(const std::string& line, int status) {
    // The C streams are flushed first so their buffered output comes before the crash line. The
    // line itself goes to the raw standard-error handle through WriteFile, not through the C
    // runtime.
    std::fflush(stdout);
    std::fflush(stderr);
    std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    for (;;) Sleep(INFINITE);  // TerminateProcess of the own process does not return
}

}  // namespace hosttest
