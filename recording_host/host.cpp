// The typical host setup and item-kind words.

#include "recording_host/host.h"

#include <cstring>

namespace hosttest {
namespace {

using InitOp = HRESULT (STDMETHODCALLTYPE IDDDataModel::*)(IComponentModel*, IItemRefList*, IItemRefList*);

// Pairs an Init operation's name with the IDDDataModel member that performs it, so init() can pick
// the operation from a string.
struct InitEntry {
    const char* name;
    InitOp op;
};

// The order here is the order in which registerAll() runs and reports the operations; every entry
// is called with the component model, CommandList and RelationList of the same HostSetup.
const InitEntry kInits[] = {
    {"InitVariables", &IDDDataModel::InitVariables},   {"InitCommands", &IDDDataModel::InitCommands},
    {"InitCollections", &IDDDataModel::InitCollections}, {"InitMenus", &IDDDataModel::InitMenus},
    {"InitEditDisplays", &IDDDataModel::InitEditDisplays}, {"InitMethods", &IDDDataModel::InitMethods},
    {"InitRelations", &IDDDataModel::InitRelations},   {"InitArrays", &IDDDataModel::InitArrays},
};

// Indexed by item kind code: position k holds the word for kind k, so 0 is "var" and 9 is
// "collection", matching the KIND_ codes in items.h.
const char* const kKindWords[] = {"var",    "cmd",     "menu", "editdisplay", "method",
                                  "refresh", "unit", "writeasone", "array", "collection"};

}  // namespace

HostSetup HostSetup::create() {
    HostSetup h;
    IDDDataModel* dm = nullptr;
    // The status is kept rather than returned early: the component model, kernel and lists are
    // built even when creation fails, and dataModel is then left empty.
    h.status = CoCreateInstance(kClsidDDDataModel, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IDDDataModel),
                                reinterpret_cast<void**>(&dm));
    if (SUCCEEDED(h.status) && dm) h.dataModel = Held<IDDDataModel>::adopt(dm);
    h.model = makeComponentModel();
    h.kernel = makeKernel();
    h.commands = makeItemRefList();
    h.relations = makeItemRefList();
    // The kernel is attached even with an empty data model; its resolve() then answers from
    // fixtures only, since it asks the component only when it holds a data model.
    h.kernel->attach(h.dataModel.get(), h.model.get());
    return h;
}

HRESULT HostSetup::init(std::string_view operation) {
    if (!dataModel) return E_POINTER;
    for (const InitEntry& e : kInits)
        if (operation == e.name) return (dataModel.get()->*e.op)(model.get(), commands.get(), relations.get());
    return E_INVALIDARG;
}

std::vector<std::pair<const char*, HRESULT>> HostSetup::registerAll() {
    std::vector<std::pair<const char*, HRESULT>> statuses;
    // Keeps going after a failing operation, so the result has one status per entry of kInits.
    for (const InitEntry& e : kInits) statuses.emplace_back(e.name, init(e.name));
    return statuses;
}

HRESULT HostSetup::compute(std::wstring_view name, AttrsCore& attrs) {
    return computeAttrs(dataModel.get(), kernel.get(), model.get(), name, attrs);
}

void HostSetup::useScript(Script script) {
    // Variables and missing names are read before the move below, which may leave the script's
    // tables empty.
    for (auto& [name, value] : script.variables) kernel->setValue(name, *value);
    for (auto& name : script.missing) kernel->missing(name);
    model->context->setScript(std::move(script));
}

SweepResult sweep(const std::function<HRESULT()>& run, HRESULT hr) {
    SweepResult r;
    // Disarms any failure left from before, so the counting run makes all its host calls.
    trace().failAt(0, S_OK);
    int before = trace().calls();
    r.clean = run();
    r.calls = trace().calls() - before;
    for (int i = 1; i <= r.calls; ++i) {
        // failAt counts from now, so on run i the i-th host call of that run fails.
        trace().failAt(i, hr);
        HRESULT got = run();
        // Disarmed right after the run, so a failure the run never reached does not fall on a
        // later call.
        trace().failAt(0, S_OK);
        long left = outstanding();
        long factories = factoryReferences();
        // E.g. a run failing call 3 that returns S_OK and leaves one reference gives "call 3:
        // status 0x00000000, outstanding 1"; the factory part is added only when nonzero.
        if (got != hr || left != 0 || factories != 0)
            r.problems.push_back("call " + std::to_string(i) + ": status " + hex32(static_cast<unsigned long>(got)) +
                                 ", outstanding " + std::to_string(left) +
                                 (factories ? ", factory references " + std::to_string(factories) : ""));
    }
    return r;
}

SweepResult sweepNulls(const std::function<HRESULT()>& run,
                       const std::function<bool(const std::string& nulled, HRESULT status)>& accept) {
    SweepResult r;
    trace().nullAt(0);
    // Clearing restarts the counts, so objectResults() after the clean run is N for this run
    // alone.
    trace().clear();
    r.clean = run();
    r.calls = trace().objectResults();
    for (int i = 1; i <= r.calls; ++i) {
        trace().clear();
        trace().nullAt(i);
        HRESULT got = run();
        trace().nullAt(0);
        // Read after disarming; empty when the run handed out fewer than i objects, which is
        // reported as "not reached".
        std::string nulled = trace().nulled();
        long left = outstanding();
        long factories = factoryReferences();
        // A result that was not reached is never accepted; otherwise accept decides, and with no
        // accept only E_POINTER passes.
        bool accepted = nulled.empty() ? false : accept ? accept(nulled, got) : got == E_POINTER;
        if (!accepted || left != 0 || factories != 0)
            r.problems.push_back("object result " + std::to_string(i) + " (" +
                                 (nulled.empty() ? std::string("not reached") : nulled) + "): status " +
                                 hex32(static_cast<unsigned long>(got)) + ", outstanding " + std::to_string(left) +
                                 (factories ? ", factory references " + std::to_string(factories) : ""));
    }
    return r;
}

const char* kindWord(long kind) {
    // The element count comes from the array size (10), so kinds outside 0..9, such as -1 or 10,
    // give "?".
    if (kind < 0 || kind >= static_cast<long>(sizeof kKindWords / sizeof kKindWords[0])) return "?";
    return kKindWords[kind];
}

long kindOfWord(std::string_view word) {
    // Exact, case-sensitive comparison: "var" gives 0, "Var" gives -1.
    for (long k = 0; k < static_cast<long>(sizeof kKindWords / sizeof kKindWords[0]); ++k)
        if (word == kKindWords[k]) return k;
    return -1;
}

}  // namespace hosttest
