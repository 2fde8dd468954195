// ddprobe: a console host. It loads the registered component through COM, as a host does, and
// prints what the host receives. Output and messages are UTF-8 with '\n' line ends. What it does,
// its exit statuses and the script format: `ddprobe help` (kCommands and recording_host/script).

#include <fcntl.h>
#include <io.h>
#include <olectl.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "recording_host/crash_report.h"
#include "recording_host/host.h"
#include "tools/ddprobe/close_match.h"
#include "tools/ddprobe/registration_check.h"
#include "tools/ddprobe/script_input.h"

using namespace hosttest;

namespace {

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
int cannotCreate(const zrk::ComponentClass& cls, HRESULT hr) {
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
    std::fprintf(stderr, "ddprobe: cannot create %s: %s (%s)\n", utf8(cls.name).c_str(), status(hr).c_str(),
                 reason.c_str());
    return 1;
}

int info() {
    IKernelInformation* ki = nullptr;
    HRESULT hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IKernelInformation),
                                  reinterpret_cast<void**>(&ki));
    if (FAILED(hr) || !ki) return cannotCreate(zrk::kKernelInformationClass, hr);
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
        cannotCreate(zrk::kDataModelClass, host.status);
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
// naming the closest match there is. Closest first: the fewest slips of spelling (letter case
// aside), then the same kind, then the same letter case; among equals, the first registered.
std::string notRegistered(const std::vector<RefInfo>& items, long kind, const std::wstring& name) {
    const RefInfo* closest = nullptr;
    int best = 0;
    for (const RefInfo& r : items) {
        if (r.name == name && r.kind == kind) return {};
        if (!closeSpelling(name, r.name)) continue;
        int rank = 4 * spellingDistance(name, r.name) + (r.kind == kind ? 0 : 2) + (r.name == name ? 0 : 1);
        if (!closest || rank < best) {
            closest = &r;
            best = rank;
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
    // The check that a crash in a body fails ddprobe (tests/verdict_check.py) sets
    // ZRK_PROBE_CRASH_AT=N: the body's N-th host call crashes in the host.
    if (const char* n = std::getenv("ZRK_PROBE_CRASH_AT")) trace().crashAt(std::atoi(n));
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
    if (FAILED(hr) || !ki) return cannotCreate(zrk::kKernelInformationClass, hr);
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

// ", did you mean 'WORD'?" for the word of `words` closest to `typed` in spelling, where one is
// close; else nothing.
std::string didYouMean(const std::string& typed, const std::vector<std::string>& words) {
    const std::string* closest = nullptr;
    int best = 0;
    for (const std::string& w : words) {
        int distance = spellingDistance(widen(typed), widen(w));
        if (closeSpelling(widen(typed), widen(w)) && (!closest || distance < best)) {
            closest = &w;
            best = distance;
        }
    }
    return closest ? ", did you mean '" + *closest + "'?" : std::string();
}

// The words of attrs' KIND, in the order of the kinds.
std::vector<std::string> kindWords() {
    std::vector<std::string> words;
    for (long k = 0; std::strcmp(kindWord(k), "?") != 0; ++k) words.push_back(kindWord(k));
    return words;
}

std::string joined(const std::vector<std::string>& words, const char* between) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) text += (i ? between : "") + words[i];
    return text;
}

// A command: its fixed arguments as the help writes them, the options it takes and what it does
// (the help's text). The reading of the command line and the help both come from this table.
struct CommandForm {
    const char* name;
    const char* arguments;
    bool script, inAbort, maxCalls, rounds;
    const char* effect;
};
const CommandForm kCommands[] = {
    {"info", "", false, false, false, false, "every answer of KernelInformation, one per line"},
    {"catalogue", "", false, false, false, false,
     "the eight Init operations with their statuses, then KIND NAME for each entry of the component model's item "
     "list, then the counts of the CommandList and the RelationList"},
    {"attrs", "KIND NAME", true, false, false, false,
     "the host calls of one Compute call on a fresh attribute object of KIND for the item NAME, then "
     "'status 0xXXXXXXXX'. KIND is"},
    {"check", "", true, false, false, false,
     "registers every item and computes every registered item; a line for each problem (FAIL, LEAK), then "
     "'checked N items, P problems'; exit status 0 only if every call succeeded and the component holds no "
     "reference afterwards"},
    {"run", "METHOD", true, true, true, false,
     "runs the method's body (ExecuteMethodBody) against a scripted method execution context; prints the host calls "
     "and 'status 0xXXXXXXXX'. After N builtin calls (default 10000) the abort flag rises as if the user pressed "
     "Abort, and the line '# abort raised after N builtin calls' says so; a body that goes on regardless (run as an "
     "abort method, --in-abort) meets a second bound at 2N, after the line '# builtin calls fail with E_ABORT after "
     "2N builtin calls': from there on every builtin fails with E_ABORT"},
    {"bench", "", false, false, false, true,
     "registers every item and computes every registered item R times (default 20), each time into a fresh "
     "attribute object, against a host that counts its calls but writes no trace; prints 'bench: N items x R "
     "rounds, T ms, U us/item, C host calls/item, K objects created/item' (T: the computing rounds; C: calls on "
     "host objects, K: objects the component created, both per item computed); then reads "
     "KernelInformation.ManufacturerName late-bound 100*R times (GetIDsOfNames, then Invoke) and prints 'bench "
     "late-bound: N reads, U us/read'"},
};

// The options, each with its argument and the commands that take it.
struct OptionForm {
    const char* name;
    const char* argument;
    bool CommandForm::*takes;
};
const OptionForm kOptions[] = {
    {"--script", "FILE", &CommandForm::script},
    {"--in-abort", "", &CommandForm::inAbort},
    {"--max-calls", "N", &CommandForm::maxCalls},
    {"--rounds", "R", &CommandForm::rounds},
};

// The words of a text written with spaces between them.
std::vector<std::string> wordsOf(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = text;; ++c) {
        if (*c && *c != ' ') {
            word += *c;
        } else {
            if (!word.empty()) words.push_back(word);
            word.clear();
            if (!*c) return words;
        }
    }
}

// A command's form as the help writes it: attrs KIND NAME [--script FILE].
std::string synopsis(const CommandForm& form) {
    std::string text = form.name;
    if (*form.arguments) text += std::string(" ") + form.arguments;
    for (const OptionForm& o : kOptions)
        if (form.*o.takes) text += std::string(" [") + o.name + (*o.argument ? std::string(" ") + o.argument : "") + "]";
    return text;
}

void printHelp() {
    std::string help = "usage: " + programName() + " COMMAND [ARGS]\n\ncommands:\n";
    for (const CommandForm& form : kCommands) {
        std::string effect = form.effect;
        if (std::strstr(form.arguments, "KIND")) effect += ' ' + joined(kindWords(), ", ");
        help += helpEntry(synopsis(form), effect);
    }
    help += helpEntry("help", "this text (also --help, -h); needs no component");
    help += '\n';
    help += helpParagraph(
        "Before any command but help, ddprobe checks in the registry that both classes of the component "
        "(KernelInformation, DDDataModel) are registered to the " ZRK_COMPONENT_FILE " in its own folder.");
    help += '\n';
    help += helpParagraph(
        "Exit status: 0 every call succeeded; 1 the component failed a call, still holds a reference afterwards or "
        "cannot be created; 2 a usage error, or a script that cannot be read, is larger than 1 MiB or is refused "
        "(nothing runs); 3 attrs or run named an item that is not registered with the host as that kind (the "
        "component's answer is printed all the same, and a line on standard error names a close match if there is "
        "one); 4 the component's classes are not registered, or registered to another file than the " ZRK_COMPONENT_FILE
        " beside ddprobe (a line on standard error says which; nothing runs, and scripts/run registers the component "
        "and runs ddprobe again once); 5 ddprobe crashed, in the component or in itself (standard output is "
        "flushed, and one line on standard error says so: 'ddprobe: crashed: exception 0xC0000005 (access "
        "violation) at MODULE+0xOFFSET', the exception's code and where it happened).");
    help += '\n';
    help += helpParagraph(
        "Lines of the trace: 'new CLASS -> #K' for an object the component creates, and "
        "'#K INTERFACE.OPERATION(ARGS) -> RESULT' for a call (' -> RESULT' where the operation has one); objects are "
        "numbered by first appearance. Lines are printed as the calls happen.");
    help += '\n';
    help += helpParagraph(
        "Script of attrs, check and run: --script FILE reads FILE, relative to the current folder (scripts/run: its "
        "caller's), or standard input for -, at most 1 MiB (1048576 bytes); a larger script is refused. Messages "
        "name the script by ZRK_PROBE_SCRIPT_NAME where that is set, else by FILE (standard input for -).");
    help += scriptHelp();
    std::fwrite(help.data(), 1, help.size(), stdout);
}

// A call as the command line gives it.
struct Call {
    const CommandForm* form = nullptr;
    std::vector<std::wstring> arguments;  // the command's fixed arguments
    long kind = KIND_METHOD;              // attrs' KIND
    std::wstring scriptFile;
    bool inAbort = false;
    int maxCalls = 10000, rounds = 20;
};

// Reads the command line into `call`; the exit status where that is all there is to do: the help
// (0), a usage error (2).
std::optional<int> readCall(const std::vector<std::wstring>& args, Call& call) {
    if (args.size() < 2) return usageError("a command is needed");
    std::string command = utf8(args[1]);
    if (command == "help" || command == "--help" || command == "-h") {
        printHelp();
        return 0;
    }
    std::vector<std::string> names = {"help"};
    for (const CommandForm& f : kCommands) {
        names.push_back(f.name);
        if (command == f.name) call.form = &f;
    }
    if (!call.form) return usageError("unknown command '" + command + "'" + didYouMean(command, names));
    const CommandForm& form = *call.form;
    std::vector<std::string> fixed = wordsOf(form.arguments);
    const std::string needs = joined(fixed, " and ");
    for (size_t i = 2; i < args.size() && i < 2 + fixed.size(); ++i)
        if (args[i].rfind(L"--", 0) == 0) return usageError(command + " needs " + needs + " before its options");
    if (args.size() < 2 + fixed.size()) return usageError(command + " needs " + needs);
    call.arguments.assign(args.begin() + 2, args.begin() + 2 + fixed.size());
    // An option's count: 1 to 1000000000.
    auto countOf = [&](size_t& i, int& out) -> std::optional<int> {
        std::string option = utf8(args[i]);
        if (i + 1 >= args.size()) return usageError(option + " needs a count");
        if (!(out = count(args[++i])))
            return usageError(option + " needs a count from 1 to 1000000000, not '" + utf8(args[i]) + "'");
        return std::nullopt;
    };
    bool scriptGiven = false;
    for (size_t i = 2 + fixed.size(); i < args.size(); ++i) {
        std::string word = utf8(args[i]);
        const OptionForm* option = nullptr;
        for (const OptionForm& o : kOptions)
            if (word == o.name && form.*o.takes) option = &o;
        if (!option)
            return usageError(command + (word.rfind("-", 0) == 0 ? " has no option '" : " takes no argument '") + word +
                              "'");
        std::optional<int> done;
        if (option->takes == &CommandForm::script) {
            if (i + 1 >= args.size()) return usageError("--script needs FILE (or - for standard input)");
            if (scriptGiven) return usageError("--script is given twice (a command reads one script)");
            scriptGiven = true;
            call.scriptFile = args[++i];
        } else if (option->takes == &CommandForm::inAbort) {
            call.inAbort = true;
        } else {
            done = countOf(i, option->takes == &CommandForm::maxCalls ? call.maxCalls : call.rounds);
        }
        if (done) return done;
    }
    if (command == "attrs" && (call.kind = kindOfWord(utf8(call.arguments[0]))) < 0) {
        std::string word = utf8(call.arguments[0]);
        return usageError("attrs knows no KIND '" + word + "'" + didYouMean(word, kindWords()) + " (" +
                          joined(kindWords(), ", ") + ")");
    }
    return std::nullopt;
}

int execute(const Call& call, Script script) {
    const std::string command = call.form->name;
    if (command == "info") return info();
    if (command == "catalogue") return catalogue();
    if (command == "bench") {
        int computed = bench(call.rounds);
        int lateBound = benchLateBound(100 * call.rounds);
        return computed != 0 ? computed : lateBound;
    }
    if (command == "attrs") return attrs(call.kind, call.arguments[1], std::move(script));
    if (command == "check") return check(std::move(script));
    return run(call.arguments[0], std::move(script), call.inAbort, call.maxCalls);
}

}  // namespace

int main() {
    endOnCrash([] { return std::string("ddprobe: crashed"); }, 5);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    Call call;
    if (std::optional<int> done = readCall(wideArgs(), call)) return *done;
    // Whether COM will load the component beside ddprobe, before anything is read or run.
    RegistrationCheck registration = checkRegistration();
    if (registration.outcome != RegistrationCheck::registeredHere) {
        std::fprintf(stderr, "ddprobe: %s\n", registration.problem.c_str());
        return registration.outcome == RegistrationCheck::notHere ? 4 : 1;
    }
    Script script;
    if (!readScript(call.scriptFile, script)) return 2;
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
    int rc = execute(call, std::move(script));
    std::fflush(stdout);
    shutdown();
    CoUninitialize();
    return rc;
}
