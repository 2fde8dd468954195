// ddprobe: a console host. It loads the registered component through COM, as a host does, and
// prints what the host receives. Output is UTF-8 with '\n' line ends.

#include <fcntl.h>
#include <io.h>
#include <olectl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/recording_host/host.h"

using namespace hosttest;

namespace {

const char kUsage[] =
    "usage: ddprobe COMMAND [ARGS]\n"
    "commands:\n"
    "  info                 every answer of KernelInformation, one per line\n"
    "  catalogue            the eight Init operations with their statuses, then KIND NAME for each\n"
    "                       entry of the component model's item list, then the counts of the\n"
    "                       CommandList and the RelationList\n"
    "  attrs KIND NAME [--script FILE]\n"
    "                       the host calls of one Compute call on a fresh attribute object, then\n"
    "                       'status 0xXXXXXXXX'; KIND is var, cmd, menu, editdisplay, method, array,\n"
    "                       collection, unit, refresh or writeasone\n"
    "  check [--script FILE]\n"
    "                       registers everything and computes every registered item; exit status 0\n"
    "                       only if every call succeeded and the component holds no reference\n"
    "  run METHOD [--script FILE] [--in-abort] [--max-calls N]\n"
    "                       runs the method's body (ExecuteMethodBody) against a scripted method\n"
    "                       context; prints the host calls and 'status 0xXXXXXXXX'. After N builtin\n"
    "                       calls (default 10000) the abort flag rises as if the user pressed Abort,\n"
    "                       and the line '# abort raised after N builtin calls' says so; a body that\n"
    "                       goes on regardless (--in-abort) meets a second bound at 2N, after which\n"
    "                       every builtin fails with E_ABORT\n"
    "  bench [--rounds R]   registers every item and computes every registered item R times (default\n"
    "                       20) against a host that counts its calls but writes no trace; prints\n"
    "                       'bench: N items x R rounds, T ms, U us/item, C host calls/item,\n"
    "                       K objects created/item' (T: the computing rounds; C: calls on host objects,\n"
    "                       K: objects the component created, both per item computed); then reads\n"
    "                       KernelInformation.ManufacturerName late-bound 100*R times (GetIDsOfNames,\n"
    "                       then Invoke) and prints 'bench late-bound: N reads, U us/read'\n"
    "  help                 this text\n"
    "\n"
    "Lines of the trace: 'new CLASS -> #K' for an object the component creates, and\n"
    "'#K INTERFACE.OPERATION(ARGS) -> RESULT' for a call; objects are numbered by first appearance.\n"
    "Lines are printed as the calls happen.\n"
    "\n"
    "Script file of attrs, check and run (one directive per line, # starts a comment; numbers\n"
    "decimal or 0x hex). Device values, for every command:\n"
    "  value VAR X                the device's variable VAR holds X for the whole call: what\n"
    "                             IVarAttrs.GetValue gives on the kernel's variable and what\n"
    "                             fvar_value/ivar_value give. X is a bare number (a Double, VT_R8) or a\n"
    "                             variant as the trace writes it: VT_I2 -1, VT_I4 16, VT_UI1 3,\n"
    "                             VT_R4 0.5, VT_R8 16.5, VT_BSTR \"5\", VT_BOOL true, VT_EMPTY, VT_NULL\n"
    "  missing VAR                the kernel has no variable VAR (GetVariable gives null);\n"
    "                             fvar_value/ivar_value of VAR fail\n"
    "Answers of the method context, for run:\n"
    "  language fr|de|kt|default  section GetLocalizedText returns\n"
    "  select N                   next select_from_list answer (default 0)\n"
    "  ack N                      next acknowledge result (default 0)\n"
    "  devvalue N                 next get_dev_var_value result (default 0)\n"
    "  local X                    value the next get_local_var_value stores into its local\n"
    "  send R [B0 B1 ...]         next send: result R, status bytes written at positions 0, 1, ...\n"
    "  command R                  next send_command result\n"
    "  more R [S0 [M0 ... M4]]    next get_more_status: result, status byte 0, more bytes 0..4\n"
    "  varid VAR N                id VARID gives for VAR (default 1, 2, ... by first request)\n"
    "  abort-after N              the abort flag rises after the N-th builtin call\n"
    "  abort-value N              what IsAborted returns once aborted (default 1)\n"
    "  aborted                    the abort flag is up from the start\n"
    "  abort-method NAME          NAME is a registered abort method from the start\n";

void print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::string status(HRESULT hr) {
    return hex32(static_cast<unsigned long>(hr));
}

std::vector<std::wstring> wideArgs() {
    std::vector<std::wstring> args;
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!argv) return args;
    for (int i = 0; i < n; ++i) args.emplace_back(argv[i]);
    LocalFree(argv);
    return args;
}

// ---- info ----

std::string pictureText(IPictureDisp* pic) {
    if (!pic) return "null";
    IPicture* p = nullptr;
    if (FAILED(pic->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&p))) || !p) return "picture (no IPicture)";
    SHORT type = 0;
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    p->get_Type(&type);
    p->get_Width(&w);
    p->get_Height(&h);
    p->Release();
    const char* kind = type == PICTYPE_ICON ? "icon" : type == PICTYPE_BITMAP ? "bitmap" : "picture";
    return std::string(kind) + " " + std::to_string(MulDiv(w, 96, 2540)) + "x" + std::to_string(MulDiv(h, 96, 2540));
}

// The component cannot be reached: why, on standard error; the exit status 1.
int cannotCreate(const char* cls, HRESULT hr) {
    std::string reason;
    if (hr == REGDB_E_CLASSNOTREG) {
        reason = "the class is not registered in this Wine prefix";
    } else {
        char* text = nullptr;
        if (FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<char*>(&text), 0, nullptr) && text)
            reason = text;
        LocalFree(text);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) reason.pop_back();
        if (reason.empty()) reason = "no description of this status";
    }
    std::fprintf(stderr, "ddprobe: cannot create %s: %s (%s)\n", cls, status(hr).c_str(), reason.c_str());
    return 1;
}

int info() {
    IKernelInformation* ki = nullptr;
    HRESULT hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IKernelInformation),
                                  reinterpret_cast<void**>(&ki));
    if (FAILED(hr) || !ki) return cannotCreate("KernelInformation", hr);
    bool ok = true;
    auto text = [&](const std::string& label, HRESULT r, BSTR s) {
        ok = ok && SUCCEEDED(r);
        print(label + ": " + (SUCCEEDED(r) ? quoteBstr(s) : std::string("failed ") + status(r)));
        SysFreeString(s);
    };
    auto picture = [&](const std::string& label, HRESULT r, IPictureDisp* p) {
        ok = ok && SUCCEEDED(r);
        print(label + ": " + (SUCCEEDED(r) ? pictureText(p) : std::string("failed ") + status(r)));
        if (p) p->Release();
    };
    BSTR s = nullptr;
    IPictureDisp* p = nullptr;
    hr = ki->get_ManufacturerIcon(&p);
    picture("ManufacturerIcon", hr, p);
    s = nullptr;
    hr = ki->get_ManufacturerName(&s);
    text("ManufacturerName", hr, s);
    p = nullptr;
    hr = ki->get_DeviceIcon(&p);
    picture("DeviceIcon", hr, p);
    s = nullptr;
    hr = ki->get_DeviceName(&s);
    text("DeviceName", hr, s);
    s = nullptr;
    hr = ki->get_DeviceDescription(&s);
    text("DeviceDescription", hr, s);
    s = nullptr;
    hr = ki->get_ExternalHelpFile(&s);
    text("ExternalHelpFile", hr, s);
    for (long id = 0; id <= 12; ++id) {
        s = nullptr;
        hr = ki->get_StdMenuEntry(id, &s);
        text(std::string("StdMenuEntry(") + std::to_string(id) + ")", hr, s);
    }
    s = nullptr;
    hr = ki->get_ExtMenuEntry(0, &s);
    text("ExtMenuEntry(0)", hr, s);
    {
        long app = 0;
        BSTR name = nullptr, description = nullptr;
        hr = ki->GetExtMenuDescription(0, &app, &name, &description);
        ok = ok && SUCCEEDED(hr);
        if (SUCCEEDED(hr))
            print(std::string("GetExtMenuDescription(0): ApplicationID ") + std::to_string(app) + ", Name " + quoteBstr(name) +
                  ", Description " + quoteBstr(description));
        else
            print(std::string("GetExtMenuDescription(0): failed ") + status(hr));
        SysFreeString(name);
        SysFreeString(description);
    }
    s = nullptr;
    hr = ki->get_ServerPath(&s);
    text("ServerPath", hr, s);
    s = nullptr;
    hr = ki->get_ServerName(&s);
    text("ServerName", hr, s);
    s = nullptr;
    hr = ki->get_GetLocalVersion(&s);
    text("GetLocalVersion", hr, s);
    ki->Release();
    return ok ? 0 : 1;
}

// ---- the data model ----

bool setUp(HostSetup& host) {
    host = HostSetup::create();
    if (FAILED(host.status) || !host.dataModel) {
        cannotCreate("DDDataModel", host.status);
        return false;
    }
    return true;
}

int catalogue() {
    HostSetup host;
    if (!setUp(host)) return 1;
    bool ok = true;
    for (auto& [name, hr] : host.registerAll()) {
        ok = ok && SUCCEEDED(hr);
        print(std::string(name) + " " + status(hr));
    }
    ItemListObj& items = *host.model->items;
    for (size_t i = 0; i < items.items.size(); ++i) {
        AttrsCore* a = items.attrsAt(i);
        RefInfo ref = a ? a->ref() : RefInfo{};
        print(std::string(a ? kindWord(ref.kind) : "?") + " " + utf8(ref.name));
    }
    print(std::string("CommandList ") + std::to_string(host.commands->entries.size()));
    print(std::string("RelationList ") + std::to_string(host.relations->entries.size()));
    trace().clear();
    return ok ? 0 : 1;
}

// Reads a script file (none: the empty script). False, with a message, when it cannot be read.
bool readScript(const std::string& file, Script& script) {
    if (file.empty()) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ddprobe: cannot read %s\n", file.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!parseScript(text.str(), script, &error)) {
        std::fprintf(stderr, "ddprobe: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Registers every item with the trace's text off (it stays off); the Init operations that failed.
std::vector<std::pair<const char*, HRESULT>> registerQuietly(HostSetup& host) {
    trace().setText(false);
    std::vector<std::pair<const char*, HRESULT>> failed;
    for (auto& [name, hr] : host.registerAll())
        if (FAILED(hr)) failed.emplace_back(name, hr);
    return failed;
}

// From here on each trace line is printed as it is made, numbered afresh.
void printTrace() {
    trace().setText(true);
    trace().setSink(print);
    trace().clear();
}

// The references the component still holds on host objects and on the host's class factories.
long held() {
    return outstanding() + factoryReferences();
}

// The end of attrs and run: the status line, and what the component still holds once the host has
// let go of the locals tables the context was given (they are the host's now, and letting them go
// releases what they hold).
int finish(HostSetup& host, HRESULT hr) {
    print(std::string("status ") + status(hr));
    host.model->context->tables.clear();
    long left = held();
    if (left != 0) std::fprintf(stderr, "ddprobe: the component still holds %ld references\n", left);
    return SUCCEEDED(hr) && left == 0 ? 0 : 1;
}

int attrs(const std::string& kindArg, const std::wstring& name, Script script) {
    long kind = kindOfWord(kindArg);
    if (kind < 0) {
        std::fprintf(stderr, "ddprobe: unknown kind '%s'\n", kindArg.c_str());
        return 2;
    }
    HostSetup host;
    if (!setUp(host)) return 1;
    host.useScript(std::move(script));
    Held<IDispatch> obj = makeAttrsOfKind(kind);
    AttrsCore* a = attrsOf(obj.get());
    a->itemRef = makeItemRef(name, kind);
    printTrace();
    return finish(host, host.compute(name, *a));
}

int check(Script script) {
    HostSetup host;
    if (!setUp(host)) return 1;
    host.useScript(std::move(script));
    int failures = 0;
    for (auto& [name, hr] : registerQuietly(host)) {
        print(std::string("FAIL ") + name + " " + status(hr));
        ++failures;
    }
    if (long left = held()) {
        print(std::string("LEAK registration ") + std::to_string(left));
        ++failures;
    }
    ItemListObj& items = *host.model->items;
    size_t computed = 0;
    for (size_t i = 0; i < items.items.size(); ++i) {
        AttrsCore* a = items.attrsAt(i);
        if (!a) {
            print(std::string("FAIL entry ") + std::to_string(i) + " is not a host item");
            ++failures;
            continue;
        }
        RefInfo ref = a->ref();
        std::string what = std::string(kindWord(ref.kind)) + " " + utf8(ref.name);
        HRESULT hr = host.compute(ref.name, *a);
        ++computed;
        if (FAILED(hr)) {
            print(std::string("FAIL ") + what + " " + status(hr));
            ++failures;
        }
        if (long left = held()) {
            print(std::string("LEAK ") + what + " " + std::to_string(left));
            ++failures;
        }
    }
    print(std::string("checked ") + std::to_string(computed) + " items, " + std::to_string(failures) + " problems");
    return failures == 0 ? 0 : 1;
}

int run(const std::wstring& method, Script script, bool inAbortArg, int maxCalls) {
    HostSetup host;
    if (!setUp(host)) return 1;
    host.useScript(std::move(script));
    auto failed = registerQuietly(host);
    for (auto& [name, hr] : failed) print(std::string(name) + " failed " + status(hr));
    if (!failed.empty()) return 1;
    host.model->context->callBound = maxCalls;
    host.model->context->keepEveryTable = false;
    Held<MethodAttrsObj> own;
    ItemObj* item = host.model->items->find(method, KIND_METHOD);
    if (!item) {
        own = makeMethodAttrs(method);
        item = own->item();
    }
    Held<IDDItem> obj(item);
    Bstr name(method);
    VARIANT_BOOL inAbort = inAbortArg ? VARIANT_TRUE : VARIANT_FALSE;
    printTrace();
    HRESULT hr = host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                   &inAbort);
    return finish(host, hr);
}

// Wall time from its making.
class Stopwatch {
public:
    Stopwatch() { QueryPerformanceCounter(&started_); }
    double milliseconds() const {
        LARGE_INTEGER now, frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - started_.QuadPart) / static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER started_;
};

int bench(int rounds) {
    HostSetup host;
    if (!setUp(host)) return 1;
    auto failed = registerQuietly(host);
    for (auto& [name, hr] : failed) std::fprintf(stderr, "ddprobe: %s failed %s\n", name, status(hr).c_str());
    if (!failed.empty()) return 1;
    ItemListObj& items = *host.model->items;
    std::vector<std::pair<std::wstring, AttrsCore*>> registered;
    for (size_t i = 0; i < items.items.size(); ++i)
        if (AttrsCore* a = items.attrsAt(i)) registered.emplace_back(a->name(), a);
    long failures = 0;
    double calls = 0, creations = 0;
    Stopwatch clock;
    for (int r = 0; r < rounds; ++r) {
        trace().clear();
        for (auto& [name, a] : registered) {
            // Each computation fills a fresh attribute object that carries the registered item's
            // reference, as the kernel's do, and lets it go: no round adds to what an earlier one set.
            Held<IDispatch> obj = makeAttrsOfKind(a->kind());
            AttrsCore* fresh = attrsOf(obj.get());
            fresh->itemRef = a->itemRef;
            if (FAILED(host.compute(name, *fresh))) ++failures;
        }
        creations += trace().creations();
        calls += trace().calls() - trace().creations();
        host.model->diagnostics->messages.clear();  // what the builders reported; no one reads it here
    }
    double ms = clock.milliseconds();
    double computed = static_cast<double>(registered.size()) * rounds;
    char line[200];
    std::snprintf(line, sizeof line,
                  "bench: %zu items x %d rounds, %.0f ms, %.1f us/item, %.1f host calls/item, %.1f objects created/item",
                  registered.size(), rounds, ms, computed > 0 ? ms * 1000.0 / computed : 0.0,
                  computed > 0 ? calls / computed : 0.0, computed > 0 ? creations / computed : 0.0);
    print(line);
    if (failures) std::fprintf(stderr, "ddprobe: %ld computations failed\n", failures);
    return failures == 0 ? 0 : 1;
}

// Reads KernelInformation's ManufacturerName as a late-bound client does, `reads` times: each read
// asks for the member's id by name, then invokes it. Prints 'bench late-bound: N reads, U us/read'.
int benchLateBound(int reads) {
    IDispatch* ki = nullptr;
    HRESULT hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&ki));
    if (FAILED(hr) || !ki) return cannotCreate("KernelInformation", hr);
    long failures = 0;
    Stopwatch clock;
    for (int i = 0; i < reads; ++i) {
        OLECHAR member[] = L"ManufacturerName";
        LPOLESTR names[] = {member};
        DISPID id = DISPID_UNKNOWN;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        VARIANT value;
        VariantInit(&value);
        if (FAILED(ki->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ||
            FAILED(ki->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr,
                              nullptr)) ||
            value.vt != VT_BSTR)
            ++failures;
        VariantClear(&value);
    }
    double us = 1000.0 * clock.milliseconds();
    ki->Release();
    char line[120];
    std::snprintf(line, sizeof line, "bench late-bound: %d reads, %.1f us/read", reads, reads > 0 ? us / reads : 0.0);
    print(line);
    if (failures) std::fprintf(stderr, "ddprobe: %ld late-bound reads failed\n", failures);
    return failures == 0 ? 0 : 1;
}

// A positive count from an option's argument; 0 when it is not one.
int count(const std::wstring& arg) {
    std::string s = utf8(arg);
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && !*end && n > 0 && n <= 1000000000L ? static_cast<int>(n) : 0;
}

int dispatch(const std::vector<std::wstring>& args) {
    auto usage = [] {
        std::fputs(kUsage, stderr);
        return 2;
    };
    if (args.size() < 2) return usage();
    std::string command = utf8(args[1]);
    if (command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "info" && args.size() == 2) return info();
    if (command == "catalogue" && args.size() == 2) return catalogue();
    // The command's fixed arguments, then its options.
    size_t fixed = command == "attrs" ? 2 : command == "run" ? 1 : 0;
    if (args.size() < 2 + fixed) return usage();
    std::string scriptFile;
    bool inAbort = false;
    int maxCalls = 10000, rounds = 20;
    for (size_t i = 2 + fixed; i < args.size(); ++i) {
        bool hasValue = i + 1 < args.size();
        if (args[i] == L"--script" && hasValue && command != "bench") {
            scriptFile = utf8(args[++i]);
        } else if (args[i] == L"--in-abort" && command == "run") {
            inAbort = true;
        } else if (args[i] == L"--max-calls" && hasValue && command == "run" && count(args[i + 1])) {
            maxCalls = count(args[++i]);
        } else if (args[i] == L"--rounds" && hasValue && command == "bench" && count(args[i + 1])) {
            rounds = count(args[++i]);
        } else {
            return usage();
        }
    }
    Script script;
    if (command == "bench") {
        int computed = bench(rounds);
        int lateBound = benchLateBound(100 * rounds);
        return computed != 0 ? computed : lateBound;
    }
    if (command != "attrs" && command != "check" && command != "run") return usage();
    if (!readScript(scriptFile, script)) return 2;
    if (command == "attrs") return attrs(utf8(args[2]), args[3], std::move(script));
    if (command == "check") return check(std::move(script));
    return run(args[2], std::move(script), inAbort, maxCalls);
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    if (FAILED(CoInitialize(nullptr))) {
        std::fprintf(stderr, "ddprobe: CoInitialize failed\n");
        return 1;
    }
    HRESULT hr = startup();
    if (FAILED(hr)) {
        std::fprintf(stderr, "ddprobe: host start-up failed: %s\n", status(hr).c_str());
        CoUninitialize();
        return 1;
    }
    int rc = dispatch(wideArgs());
    std::fflush(stdout);
    shutdown();
    CoUninitialize();
    return rc;
}
