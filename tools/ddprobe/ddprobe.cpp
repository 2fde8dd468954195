// ddprobe: a console host. It loads the registered component through COM, as a host does, and
// prints what the host receives. Output is UTF-8 with '\n' line ends.

#include <fcntl.h>
#include <io.h>
#include <olectl.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/host/host.h"

using namespace hosttest;

namespace {

const char kUsage[] =
    "usage: ddprobe COMMAND [ARGS]\n"
    "commands:\n"
    "  info                 every answer of KernelInformation, one per line\n"
    "  catalogue            the eight Init operations with their statuses, then KIND NAME for each\n"
    "                       entry of the component model's item list, then the counts of the\n"
    "                       CommandList and the RelationList\n"
    "  attrs KIND NAME      the host calls of one Compute call on a fresh attribute object, then\n"
    "                       'status 0xXXXXXXXX'; KIND is var, cmd, menu, editdisplay, method, array,\n"
    "                       collection, unit, refresh or writeasone\n"
    "  check                registers everything and computes every registered item; exit status 0\n"
    "                       only if every call succeeded and the component holds no reference\n"
    "  run METHOD [--script FILE] [--in-abort]\n"
    "                       runs the method's body (ExecuteMethodBody) against a scripted method\n"
    "                       context; prints the host calls and 'status 0xXXXXXXXX'\n"
    "  help                 this text\n"
    "\n"
    "Lines of the trace: 'new CLASS -> #K' for an object the component creates, and\n"
    "'#K INTERFACE.OPERATION(ARGS) -> RESULT' for a call; objects are numbered by first appearance.\n"
    "\n"
    "Script file of 'run' (one directive per line, # starts a comment; numbers decimal or 0x hex):\n"
    "  language fr|de|kt|default  section GetLocalizedText returns\n"
    "  select N                   next select_from_list answer (default 0)\n"
    "  ack N                      next acknowledge result (default 0)\n"
    "  devvalue N                 next get_dev_var_value result (default 0)\n"
    "  local X                    value the next get_local_var_value stores into its local\n"
    "  send R [B0 B1 ...]         next send: result R, status bytes written at positions 0, 1, ...\n"
    "  command R                  next send_command result\n"
    "  more R [S0 [M0 ... M4]]    next get_more_status: result, status byte 0, more bytes 0..4\n"
    "  value VAR X                value fvar_value/ivar_value give for VAR\n"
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

int info() {
    IKernelInformation* ki = nullptr;
    HRESULT hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IKernelInformation),
                                  reinterpret_cast<void**>(&ki));
    if (FAILED(hr) || !ki) {
        print(std::string("KernelInformation: failed ") + status(hr));
        return 1;
    }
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
        print(std::string("DDDataModel: failed ") + status(host.status));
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

int attrs(const std::string& kindArg, const std::wstring& name) {
    long kind = kindOfWord(kindArg);
    if (kind < 0) {
        std::fprintf(stderr, "ddprobe: unknown kind '%s'\n", kindArg.c_str());
        return 2;
    }
    HostSetup host;
    if (!setUp(host)) return 1;
    Held<IDispatch> obj = makeAttrsOfKind(kind);
    AttrsCore* a = attrsOf(obj.get());
    a->itemRef = makeItemRef(name, kind);
    trace().clear();
    HRESULT hr = host.compute(name, *a);
    for (auto& line : trace().lines()) print(line);
    print(std::string("status ") + status(hr));
    // The locals tables the context was given are the host's now; letting them go releases what
    // they hold, so that what is left is what the component itself still holds.
    host.model->context->tables.clear();
    long left = outstanding();
    if (left != 0) std::fprintf(stderr, "ddprobe: the component still holds %ld references\n", left);
    return SUCCEEDED(hr) && left == 0 ? 0 : 1;
}

int check() {
    HostSetup host;
    if (!setUp(host)) return 1;
    int failures = 0;
    for (auto& [name, hr] : host.registerAll()) {
        if (FAILED(hr)) {
            print(std::string("FAIL ") + name + " " + status(hr));
            ++failures;
        }
    }
    if (long left = outstanding()) {
        print(std::string("LEAK registration ") + std::to_string(left));
        ++failures;
    }
    trace().clear();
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
        if (long left = outstanding()) {
            print(std::string("LEAK ") + what + " " + std::to_string(left));
            ++failures;
        }
        trace().clear();
    }
    print(std::string("checked ") + std::to_string(computed) + " items, " + std::to_string(failures) + " problems");
    return failures == 0 ? 0 : 1;
}

int run(const std::wstring& method, const std::string& scriptFile, bool inAbortArg) {
    Script script;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "ddprobe: cannot read %s\n", scriptFile.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!parseScript(text.str(), script, &error)) {
            std::fprintf(stderr, "ddprobe: %s\n", error.c_str());
            return 2;
        }
    }
    HostSetup host;
    if (!setUp(host)) return 1;
    for (auto& [name, hr] : host.registerAll()) {
        if (FAILED(hr)) {
            print(std::string(name) + " failed " + status(hr));
            return 1;
        }
    }
    host.model->context->setScript(std::move(script));
    Held<MethodAttrsObj> own;
    ItemObj* item = host.model->items->find(method, KIND_METHOD);
    if (!item) {
        own = makeMethodAttrs(method);
        item = own->item();
    }
    Held<IDDItem> obj(item);
    Bstr name(method);
    VARIANT_BOOL inAbort = inAbortArg ? VARIANT_TRUE : VARIANT_FALSE;
    trace().clear();
    HRESULT hr = host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                   &inAbort);
    for (auto& line : trace().lines()) print(line);
    print(std::string("status ") + status(hr));
    // The locals tables the context was given are the host's now; letting them go releases what
    // they hold, so that what is left is what the component itself still holds.
    host.model->context->tables.clear();
    long left = outstanding();
    if (left != 0) std::fprintf(stderr, "ddprobe: the component still holds %ld references\n", left);
    return SUCCEEDED(hr) && left == 0 ? 0 : 1;
}

int dispatch(const std::vector<std::wstring>& args) {
    if (args.size() < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string command = utf8(args[1]);
    if (command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "info" && args.size() == 2) return info();
    if (command == "catalogue" && args.size() == 2) return catalogue();
    if (command == "attrs" && args.size() == 4) return attrs(utf8(args[2]), args[3]);
    if (command == "check" && args.size() == 2) return check();
    if (command == "run" && args.size() >= 3) {
        std::string scriptFile;
        bool inAbort = false;
        for (size_t i = 3; i < args.size(); ++i) {
            if (args[i] == L"--script" && i + 1 < args.size()) {
                scriptFile = utf8(args[++i]);
            } else if (args[i] == L"--in-abort") {
                inAbort = true;
            } else {
                std::fputs(kUsage, stderr);
                return 2;
            }
        }
        return run(args[2], scriptFile, inAbort);
    }
    std::fputs(kUsage, stderr);
    return 2;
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
