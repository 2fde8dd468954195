#pragma once
// The recording test host: every host interface and host class, implemented as an object model
// that holds what the component sets on it, records every host call in one ordered trace, counts
// references and can fail any chosen host call. Used by every test and by ddprobe.
//
// Start-up (once per process, on an STA thread after CoInitialize): startup() registers the host
// type libraries and a class factory per host class; shutdown() revokes them.
//
// The trace (trace.h): trace().lines(), text(), clear() (also restarts #K numbering and the call
// count), calls(), id(obj), failAt(n, hr) (the n-th host call from now returns hr and does nothing
// else; 0 disables), nullAt(n) (the n-th object the host hands the component from now is null
// instead, the call succeeding), throwAt(n) (the n-th host call throws, for the component's code
// linked into the test program), crashAt(n) (the n-th host call from now crashes). Line forms and
// value formats: trace.h and values.h. A program's report of a crash: crash_report.h.
//
// Accounting (object.h): outstanding() is the number of references the component still holds on
// host objects (0 after every top-level call into the component); liveObjects() the number of live
// host objects; accountReport() lists the objects whose references are not all the host's. Tests
// hold host objects through Held<T>, which counts as "held by host".
//
// Objects: every class keeps what is set on it in public fields (VarAttrsObj::help,
// VarTypeObj::enums, CmdAttrsObj::transactions, ...) and typed accessors for held children
// (typeObj(), elementsObj(), at(i), ...). hostCast<T>(pointer) gives the implementation object
// behind any interface pointer. Attribute objects (VarAttrsObj, CmdAttrsObj, MenuAttrsObj,
// MethodAttrsObj, ArrayAttrsObj, CollectionAttrsObj, UnitRelationObj, RefreshRelationObj,
// WriteAsOneRelationObj, EditDisplayAttrsObj) share AttrsCore: the item reference SetItemRef gave,
// and their host item (ItemObj, IDDItem), linked both ways (GetItem, GetItemRef, GetVarAttrs, ...);
// an array's item gives an array view of its own (ArrayViewObj) over the same array, a variable's
// item a variable view of its own (VarViewObj) over the same variable.
//
// The component model (kernel.h): ComponentModelObj with its item list (ItemListObj: Add records,
// Find looks up a registered item by name and kind), diagnostics (DiagnosticsObj::messages) and
// method context (MethodContextObj, methods.h: scripted answers, the script text format, abort
// methods, the locals tables it was given, helpers to read a table through IDispatch).
// The kernel (KernelObj, kernel.h) resolves items by asking the component itself, or from
// fixtures; attach() it to the component's IDDDataModel and the component model.
//
// Host-side objects for tests: makeComponentModel(), makeKernel(), makeItemRefList(),
// makeItemRef(name, kind), makeMethodString(), makeVarAttrs(name), makeCmdAttrs(name), ... one per
// attribute class (factories.h); makeAttrsOfKind(kind) (kernel.h). HostSetup below makes a whole
// host; sweep() runs a fault-injection sweep over one operation, sweepNulls() one of null results.
//
// Typical use:
//   auto host = HostSetup::create();              // data model, component model, kernel, lists
//   Held<IVarAttrs> obj = makeVarAttrs(L"units_code").as<IVarAttrs>();
//   trace().clear();
//   Bstr name(L"units_code");  Held<IVarAttrs> result;
//   HRESULT hr = host.dataModel->ComputeVarAttrs(host.kernel.get(), host.model.get(), name.ref(),
//                                                obj.inout(), result.out());
//   EXPECT_EQ(trace().lines(), expected);  EXPECT_EQ(outstanding(), 0);

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/guids.h"
#include "recording_host/arrays.h"
#include "recording_host/commands.h"
#include "recording_host/factories.h"
#include "recording_host/items.h"
#include "recording_host/kernel.h"
#include "recording_host/menus.h"
#include "recording_host/methods.h"
#include "recording_host/object.h"
#include "recording_host/relations.h"
#include "recording_host/trace.h"
#include "recording_host/values.h"
#include "recording_host/variables.h"

namespace hosttest {

// The component's classes, by the identifiers the component registers.
using zrk::kClsidDDDataModel;
using zrk::kClsidKernelInformation;

// An owned BSTR for by-reference Name arguments (null and empty differ).
class Bstr {
public:
    Bstr() = default;
    Bstr(std::wstring_view s) : s_(SysAllocStringLen(s.data(), static_cast<UINT>(s.size()))) {}
    Bstr(const wchar_t* s) : Bstr(s ? Bstr(std::wstring_view(s)) : Bstr()) {}
    Bstr(const Bstr& o) : Bstr(o.s_ ? Bstr(std::wstring_view(o.s_, SysStringLen(o.s_))) : Bstr()) {}
    Bstr(Bstr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Bstr& operator=(Bstr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~Bstr() { SysFreeString(s_); }
    BSTR get() const { return s_; }
    // The address of the string, for a by-reference argument (the callee may replace it).
    BSTR* ref() { return &s_; }
    Text text() const { return hosttest::text(s_); }

private:
    BSTR s_ = nullptr;
};

// A host as a test or ddprobe sets it up: the component's data model, created through COM, a
// component model, a kernel attached to both, and the CommandList and RelationList.
struct HostSetup {
    Held<IDDDataModel> dataModel;
    Held<ComponentModelObj> model;
    Held<KernelObj> kernel;
    Held<ItemRefListObj> commands, relations;
    HRESULT status = S_OK;  // of creating the data model

    static HostSetup create();

    // The eight Init operations in interface order, each with its status (recording as usual).
    std::vector<std::pair<const char*, HRESULT>> registerAll();
    // One Init operation by name ("InitVariables", ...); E_INVALIDARG for another name.
    HRESULT init(std::string_view operation);
    // One Compute operation on `attrs` for `name`, through the kind of the attribute object.
    HRESULT compute(std::wstring_view name, AttrsCore& attrs);
    // Installs a script on the method context, and its variables (`value`, `missing`) on the
    // kernel too, so that builders and bodies see the same values.
    void useScript(Script script);
};

// Fault-injection sweep: runs `run` once to count its host calls (N), then N more times with call
// i (1..N) failing with `hr`. `run` sets up whatever it needs, makes one top-level call into the
// component and returns that call's status; it should release what it made before returning. A
// problem is a failing run that did not return `hr`, or after which outstanding() or
// factoryReferences() is not 0.
struct SweepResult {
    int calls = 0;                      // N
    HRESULT clean = S_OK;               // the status of the run without a failure
    std::vector<std::string> problems;  // "call 3: status 0x00000000, outstanding 1"
};
SweepResult sweep(const std::function<HRESULT()>& run, HRESULT hr = E_FAIL);

// Null-result sweep: as sweep(), over the object results instead of the calls (Trace::nullAt). It
// clears the trace before each run, runs `run` once to count the object results the component is
// handed (N, in SweepResult::calls), then N more times with result i (1..N) answering success with
// a null object. `accept` judges each such run by the line of the answer made null (Trace::nulled())
// and the run's status; without it only E_POINTER is accepted. A problem is a run it refuses, a
// run that did not reach result i, or one after which outstanding() or factoryReferences() is not 0.
SweepResult sweepNulls(const std::function<HRESULT()>& run,
                       const std::function<bool(const std::string& nulled, HRESULT status)>& accept = {});

// The item kind's word ("var", "cmd", "menu", "editdisplay", "method", "refresh", "unit",
// "writeasone", "array", "collection") and back (-1 for an unknown word).
const char* kindWord(long kind);
long kindOfWord(std::string_view word);

}  // namespace hosttest
