// ddprobe: a console host. It loads the registered component through COM, as a host does, and
// prints what the host receives. Output and messages are UTF-8 with '\n' line ends.

#include <fcntl.h>
#include <io.h>
#include <olectl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

#include "recording_host/host.h"

using namespace hosttest;

namespace {

// The help, after the line 'usage: NAME COMMAND [ARGS]'.
const char kHelp[] =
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
    "  help                 this text (also --help, -h)\n"
    "\n"
    "Exit status: 0 every call succeeded; 1 the component failed a call, still holds a reference\n"
    "afterwards or cannot be created; 2 a usage error or a script that cannot be read (nothing is run);\n"
    "3 attrs or run named an item that is not registered with the host as that kind (the component's\n"
    "answer is printed all the same, and a line on standard error names a close match if any).\n"
    "\n"
    "Lines of the trace: 'new CLASS -> #K' for an object the component creates, and\n"
    "'#K INTERFACE.OPERATION(ARGS) -> RESULT' for a call; objects are numbered by first appearance.\n"
    "Lines are printed as the calls happen.\n"
    "\n"
    "Script file of attrs, check and run ('-' reads it from standard input): one directive per line;\n"
    "a # outside a quoted string starts a comment; numbers decimal or 0x hex; a UTF-8 byte-order mark\n"
    "at the start is skipped. Device values, for every command (a variable is given once):\n"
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

// A path as the file system sees it: absolute (from the current folder), '/' as '\\', with its '.'
// and '..' folded. Made here rather than by GetFullPathName, which turns a name such as aux.txt
// into a device.
std::wstring resolvedPath(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (path.rfind(L"\\\\", 0) == 0) return path;  // a network or device path: as given
    bool drive = path.size() >= 2 && path[1] == L':';
    if (!drive || path.size() == 2 || path[2] != L'\\') {
        std::wstring cwd(GetCurrentDirectoryW(0, nullptr), L'\0');
        cwd.resize(GetCurrentDirectoryW(static_cast<DWORD>(cwd.size()), cwd.data()));
        if (drive && towupper(path[0]) == towupper(cwd[0]))
            path = cwd + L"\\" + path.substr(2);
        else if (drive)
            path = path.substr(0, 2) + L"\\" + path.substr(2);  // another drive's folder is not known: its root
        else if (!path.empty() && path[0] == L'\\')
            path = cwd.substr(0, 2) + path;
        else
            path = cwd + L"\\" + path;
    }
    std::vector<std::wstring> parts;
    for (size_t at = 3; at <= path.size();) {
        size_t end = path.find(L'\\', at);
        if (end == std::wstring::npos) end = path.size();
        std::wstring part = path.substr(at, end - at);
        if (part == L"..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::wstring out = path.substr(0, 3);
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? L"\\" : L"") + parts[i];
    return out;
}

// Every byte of an open file; false if reading failed.
bool readAll(FILE* f, std::string& text) {
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) text.append(block, n);
    return !std::ferror(f);
}

// Reads a script: from a file, from standard input for "-", none for "" (the empty script). False,
// with a message on standard error, when it cannot be read or parsed.
bool readScript(const std::wstring& file, Script& script) {
    if (file.empty()) return true;
    std::string text, where = "standard input", reason;
    if (file == L"-") {
        _setmode(_fileno(stdin), _O_BINARY);
        if (!readAll(stdin, text)) reason = std::strerror(errno);
    } else {
        std::wstring path = resolvedPath(file);
        where = utf8(path);
        // The \\?\ form names the file itself, whatever its name (aux.txt, nul.txt, ...).
        std::wstring literal = path.rfind(L"\\\\", 0) == 0 ? path : L"\\\\?\\" + path;
        DWORD attributes = GetFileAttributesW(literal.c_str());
        FILE* f = nullptr;
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            reason = std::strerror(EISDIR);
        else if (!(f = _wfopen(literal.c_str(), L"rb")))
            reason = std::strerror(errno);
        else if (!readAll(f, text))
            reason = std::strerror(errno);
        if (f) std::fclose(f);
    }
    if (!reason.empty()) {
        std::fprintf(stderr, "ddprobe: cannot read %s: %s\n", where.c_str(), reason.c_str());
        return false;
    }
    std::string error;
    if (!parseScript(text, script, &error, Repeats::refused)) {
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

// What the messages call each kind of item, by kind (as kindWord).
const char* const kKindNouns[] = {"variable", "command",       "menu",  "edit display", "method", "refresh relation",
                                  "unit relation", "write-as-one relation", "array", "collection"};

std::string withArticle(long kind) {
    std::string noun = kind >= 0 && kind < static_cast<long>(sizeof kKindNouns / sizeof kKindNouns[0])
                           ? kKindNouns[kind]
                           : "item";
    return (std::strchr("aeiou", noun[0]) ? "an " : "a ") + noun;
}

// Every item a host that registered everything knows: the item list's, the CommandList's and the
// RelationList's entries.
std::vector<RefInfo> registeredItems(const HostSetup& host) {
    std::vector<RefInfo> found = host.commands->infos(), relations = host.relations->infos();
    found.insert(found.end(), relations.begin(), relations.end());
    ItemListObj& items = *host.model->items;
    for (size_t i = 0; i < items.items.size(); ++i)
        if (AttrsCore* a = items.attrsAt(i)) found.push_back(a->ref());
    return found;
}

// Empty when an item of this kind and name is registered; otherwise the line that says it is not,
// naming the closest match there is: the name in other case as this kind, the name as another kind,
// the name in other case as another kind.
std::string notRegistered(const std::vector<RefInfo>& items, long kind, const std::wstring& name) {
    const RefInfo* closest = nullptr;
    int closeness = 0;
    for (const RefInfo& r : items) {
        if (r.name == name && r.kind == kind) return {};
        bool otherCase = _wcsicmp(r.name.c_str(), name.c_str()) == 0;
        int c = otherCase && r.kind == kind ? 3 : r.name == name ? 2 : otherCase ? 1 : 0;
        if (c > closeness) {
            closest = &r;
            closeness = c;
        }
    }
    std::string kindName = withArticle(kind);
    std::string line = "no" + kindName.substr(kindName.find(' ')) + " named " + utf8(name) + " is registered";
    if (closest) line += "; there is " + withArticle(closest->kind) + " " + utf8(closest->name);
    return line;
}

// The exit status of attrs and run: 3 when the item was not registered (said on standard error),
// else the answer's.
int answered(int status, const std::string& unregistered) {
    if (unregistered.empty()) return status;
    std::fprintf(stderr, "ddprobe: %s\n", unregistered.c_str());
    return 3;
}

int attrs(long kind, const std::wstring& name, Script script) {
    int rc = 0;
    {
        HostSetup host;
        if (!setUp(host)) return 1;
        host.useScript(std::move(script));
        Held<IDispatch> obj = makeAttrsOfKind(kind);
        AttrsCore* a = attrsOf(obj.get());
        a->itemRef = makeItemRef(name, kind);
        printTrace();
        rc = finish(host, host.compute(name, *a));
    }
    // Whether the item is registered, asked of a host of its own once the answer is given, so that
    // the answer is the one a host gets that did not register everything first.
    HostSetup lookup;
    if (!setUp(lookup)) return 1;
    registerQuietly(lookup);
    return answered(rc, notRegistered(registeredItems(lookup), kind, name));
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
    std::string unregistered = notRegistered(registeredItems(host), KIND_METHOD, method);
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
    return answered(finish(host, hr), unregistered);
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

// The name the user typed to run ddprobe, for usage lines: a script that runs it says its own name
// in ZRK_PROBE_AS.
std::string programName() {
    const char* as = std::getenv("ZRK_PROBE_AS");
    return as && *as ? as : "ddprobe";
}

// A usage error: one line that says what is wrong and where the help is; the exit status 2.
int usageError(const std::string& what) {
    std::string name = programName();
    std::fprintf(stderr, "%s: %s; '%s help' lists the commands\n", name.c_str(), what.c_str(), name.c_str());
    return 2;
}

// A command's fixed arguments, the options it takes and the words for a usage line.
struct CommandForm {
    const char* name;
    size_t fixed;
    const char* needs;  // what a call with fewer fixed arguments lacks
    bool script, inAbort, maxCalls, rounds;
};
const CommandForm kCommands[] = {
    {"info", 0, "", false, false, false, false},
    {"catalogue", 0, "", false, false, false, false},
    {"attrs", 2, "KIND and NAME", true, false, false, false},
    {"check", 0, "", true, false, false, false},
    {"run", 1, "METHOD", true, true, true, false},
    {"bench", 0, "", false, false, false, true},
};

int dispatch(const std::vector<std::wstring>& args) {
    if (args.size() < 2) return usageError("a command is needed");
    std::string command = utf8(args[1]);
    if (command == "help" || command == "--help" || command == "-h") {
        std::printf("usage: %s COMMAND [ARGS]\n", programName().c_str());
        std::fputs(kHelp, stdout);
        return 0;
    }
    const CommandForm* form = nullptr;
    for (const CommandForm& f : kCommands)
        if (command == f.name) form = &f;
    if (!form) return usageError("unknown command '" + command + "'");
    for (size_t i = 2; i < args.size() && i < 2 + form->fixed; ++i)
        if (args[i].rfind(L"--", 0) == 0) return usageError(command + " needs " + form->needs + " before its options");
    if (args.size() < 2 + form->fixed) return usageError(command + " needs " + form->needs);
    std::wstring scriptFile;
    bool inAbort = false;
    int maxCalls = 10000, rounds = 20;
    // An option's count: 1 to 1000000000.
    auto countOf = [&](size_t& i, int& out) {
        std::string option = utf8(args[i]);
        if (i + 1 >= args.size()) return usageError(option + " needs a count");
        if (!(out = count(args[++i])))
            return usageError(option + " needs a count from 1 to 1000000000, not '" + utf8(args[i]) + "'");
        return 0;
    };
    for (size_t i = 2 + form->fixed; i < args.size(); ++i) {
        std::string option = utf8(args[i]);
        if (option == "--script" && form->script) {
            if (i + 1 >= args.size()) return usageError("--script needs FILE (or - for standard input)");
            scriptFile = args[++i];
        } else if (option == "--in-abort" && form->inAbort) {
            inAbort = true;
        } else if (option == "--max-calls" && form->maxCalls) {
            if (int rc = countOf(i, maxCalls)) return rc;
        } else if (option == "--rounds" && form->rounds) {
            if (int rc = countOf(i, rounds)) return rc;
        } else {
            return usageError(command + (option.rfind("-", 0) == 0 ? " has no option '" : " takes no argument '") +
                              option + "'");
        }
    }
    long kind = KIND_METHOD;
    if (command == "attrs" && (kind = kindOfWord(utf8(args[2]))) < 0)
        return usageError("attrs knows no KIND '" + utf8(args[2]) +
                          "' (var, cmd, menu, editdisplay, method, array, collection, unit, refresh, writeasone)");
    if (command == "info") return info();
    if (command == "catalogue") return catalogue();
    if (command == "bench") {
        int computed = bench(rounds);
        int lateBound = benchLateBound(100 * rounds);
        return computed != 0 ? computed : lateBound;
    }
    Script script;
    if (!readScript(scriptFile, script)) return 2;
    if (command == "attrs") return attrs(kind, args[3], std::move(script));
    if (command == "check") return check(std::move(script));
    return run(args[2], std::move(script), inAbort, maxCalls);
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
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
