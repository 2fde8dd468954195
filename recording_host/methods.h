#pragma once
// Methods: the attribute object, text locals (MethodString), and the method execution context that
// answers a method run from a script.
//
// The script a run answers from (Script, its text format): recording_host/script.h; the format is
// written once, as `ddprobe help` prints it.

#include <optional>
#include <string>
#include <vector>

#include "recording_host/arrays.h"
#include "recording_host/items.h"
#include "recording_host/script.h"

namespace hosttest {

class MethodAttrsObj final : public AttrsObj<IMethodAttrs, KIND_METHOD> {
public:
    const char* className() const override { return "MethodAttrs"; }
    IDispatch* methodView() override { return this; }
    Text label, help;
    HOST_RESERVED(IMethodAttrs, 1)
    HOST_RESERVED(IMethodAttrs, 2)
    HOST_RESERVED(IMethodAttrs, 3)
    HOST_RESERVED(IMethodAttrs, 4)
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HOST_RESERVED(IMethodAttrs, 6)
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

// Class MethodString: a text local. Its characters are also its bytes (GetByte gives the low byte
// of a character, 0 past the end); send and get_more_status write status bytes as characters.
class MethodStringObj final : public HostDual<IMethodString> {
public:
    const char* className() const override { return "MethodString"; }
    std::optional<long> size;  // from SetSize
    Text text = std::wstring();
    void writeBytes(const std::vector<unsigned char>& bytes);
    HOST_RESERVED(IMethodString, 1)
    HRESULT STDMETHODCALLTYPE SetSize(long size) override;
    HRESULT STDMETHODCALLTYPE GetText(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE SetText(BSTR text) override;
    HRESULT STDMETHODCALLTYPE GetByte(long index, unsigned char* result) override;
};

// The abort-method list GetAbortMethods hands out: a snapshot, enumerable through
// IDispatch::Invoke(DISPID_NEWENUM), yielding ItemRef objects in registration order.
class AbortMethodListObj final : public HostDual<IDispatch> {
public:
    explicit AbortMethodListObj(std::vector<Held<IItemRef>> entries) : entries(std::move(entries)) {}
    const char* className() const override { return "AbortMethodList"; }
    std::vector<Held<IItemRef>> entries;
    HRESULT newEnum(IUnknown** result) override { return enumerate(entries, result); }
};

// The method execution context. Every builtin is a trace line; answers come from `script`.
class MethodContextObj final : public HostDual<IMethodContext> {
public:
    const char* className() const override { return "MethodContext"; }

    // Installs a script: queues, values, abort settings; registers its abort methods.
    void setScript(Script s);
    Script script;

    std::vector<Held<IKeyedCollection>> tables;  // every SetLocalVariables table, in order
    // false: only the latest one (a long run needs no memory for the others); the trace forgets the
    // tables let go of (Trace::released), so a new table at the address of one gets a new number.
    bool keepEveryTable = true;
    std::vector<Held<IItemRef>> abortMethods;     // registered abort methods (ItemRef, KIND_METHOD)
    std::vector<std::wstring> abortMethodNames() const;
    bool aborted = false;
    int builtinCalls = 0;
    // A bound on a run: after this many builtin calls (N) the abort flag rises, as when the user
    // presses Abort, and the trace gets the line "# abort raised after N builtin calls". A run that
    // goes on regardless (a body run as an abort method does not end on the flag) meets a second
    // bound at 2N: the line "# builtin calls fail with E_ABORT after 2N builtin calls", and every
    // builtin after it fails with E_ABORT. 0: no bound.
    int callBound = 0;

    HOST_RESERVED(IMethodContext, 1)
    HOST_RESERVED(IMethodContext, 2)
    HOST_RESERVED(IMethodContext, 3)
    HOST_RESERVED(IMethodContext, 4)
    HRESULT STDMETHODCALLTYPE IsAborted(short* result) override;
    HOST_RESERVED(IMethodContext, 6)
    HRESULT STDMETHODCALLTYPE GetAbortMethods(IDispatch** result) override;
    HOST_RESERVED(IMethodContext, 8)
    HRESULT STDMETHODCALLTYPE _set_comm_status(unsigned char mask, long action) override;
    HRESULT STDMETHODCALLTYPE _set_all_resp_code(long action) override;
    HOST_RESERVED(IMethodContext, 11)
    HRESULT STDMETHODCALLTYPE _set_resp_code(unsigned char code, long action) override;
    HOST_RESERVED(IMethodContext, 13)
    HOST_RESERVED(IMethodContext, 14)
    HRESULT STDMETHODCALLTYPE _set_device_status(unsigned char mask, long action) override;
    HRESULT STDMETHODCALLTYPE _set_no_device(long action) override;
    HOST_RESERVED(IMethodContext, 17)
    HOST_RESERVED(IMethodContext, 18)
    HOST_RESERVED(IMethodContext, 19)
    HRESULT STDMETHODCALLTYPE abort(short* flag) override;
    HRESULT STDMETHODCALLTYPE acknowledge(BSTR prompt, VARIANT* ids, long* result) override;
    HRESULT STDMETHODCALLTYPE add_abort_method(BSTR method, VARIANT_BOOL* result) override;
    HOST_RESERVED(IMethodContext, 23)
    HRESULT STDMETHODCALLTYPE dassign(BSTR var, float value, VARIANT_BOOL* result) override;
    HOST_RESERVED(IMethodContext, 25)
    HOST_RESERVED(IMethodContext, 26)
    HOST_RESERVED(IMethodContext, 27)
    HOST_RESERVED(IMethodContext, 28)
    HRESULT STDMETHODCALLTYPE delay(long seconds, BSTR prompt, VARIANT* ids) override;
    HOST_RESERVED(IMethodContext, 30)
    HOST_RESERVED(IMethodContext, 31)
    HOST_RESERVED(IMethodContext, 32)
    HRESULT STDMETHODCALLTYPE display_response_status(long command, short code) override;
    HRESULT STDMETHODCALLTYPE display_xmtr_status(BSTR var, long bit) override;
    HOST_RESERVED(IMethodContext, 35)
    HOST_RESERVED(IMethodContext, 36)
    HRESULT STDMETHODCALLTYPE fassign(BSTR var, float value, VARIANT_BOOL* result) override;
    HOST_RESERVED(IMethodContext, 38)
    HOST_RESERVED(IMethodContext, 39)
    HOST_RESERVED(IMethodContext, 40)
    HRESULT STDMETHODCALLTYPE fvar_value(BSTR var, double* result) override;
    HRESULT STDMETHODCALLTYPE get_dev_var_value(BSTR prompt, VARIANT* ids, BSTR var, long* result) override;
    HOST_RESERVED(IMethodContext, 43)
    HRESULT STDMETHODCALLTYPE get_local_var_value(BSTR prompt, VARIANT* ids, VARIANT* local, long* result) override;
    HRESULT STDMETHODCALLTYPE get_more_status(IMethodString** status, IMethodString** more, long* result) override;
    HOST_RESERVED(IMethodContext, 46)
    HRESULT STDMETHODCALLTYPE iassign(BSTR var, short value, VARIANT_BOOL* result) override;
    HOST_RESERVED(IMethodContext, 48)
    HOST_RESERVED(IMethodContext, 49)
    HOST_RESERVED(IMethodContext, 50)
    HRESULT STDMETHODCALLTYPE ivar_value(BSTR var, short* result) override;
    HOST_RESERVED(IMethodContext, 52)
    HOST_RESERVED(IMethodContext, 53)
    HOST_RESERVED(IMethodContext, 54)
    HOST_RESERVED(IMethodContext, 55)
    HOST_RESERVED(IMethodContext, 56)
    HOST_RESERVED(IMethodContext, 57)
    HRESULT STDMETHODCALLTYPE process_abort() override;
    HOST_RESERVED(IMethodContext, 59)
    HRESULT STDMETHODCALLTYPE remove_abort_method(BSTR method, VARIANT_BOOL* result) override;
    HOST_RESERVED(IMethodContext, 61)
    HOST_RESERVED(IMethodContext, 62)
    HOST_RESERVED(IMethodContext, 63)
    HRESULT STDMETHODCALLTYPE select_from_list(BSTR prompt, VARIANT* ids, BSTR options, long* result) override;
    HRESULT STDMETHODCALLTYPE send(long command, IMethodString** status, long* result) override;
    HRESULT STDMETHODCALLTYPE send_command(long command, long* result) override;
    HOST_RESERVED(IMethodContext, 67)
    HOST_RESERVED(IMethodContext, 68)
    HOST_RESERVED(IMethodContext, 69)
    HRESULT STDMETHODCALLTYPE VARID(BSTR var, short* result) override;
    HOST_RESERVED(IMethodContext, 71)
    HOST_RESERVED(IMethodContext, 72)
    HRESULT STDMETHODCALLTYPE GetLocalizedText(BSTR text, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE SetLocalVariables(IKeyedCollection** table) override;

private:
    template <class Body, class... A>
    HRESULT builtin(const char* name, Body&& body, const A&... args);
    void addAbortMethod(std::wstring_view name);
    // What fvar_value and ivar_value read for a variable, as a Double.
    HRESULT valueOf(BSTR var, double* result);
    short nextVarId_ = 0;
    bool boundReached_ = false;
    bool boundFailing_ = false;
};

// The section of a multi-language text for a language ("fr", "de", "kt"; "" or "default" for the
// default section); a text without that section gives its default section.
std::wstring localizedSection(std::wstring_view text, std::string_view language);

// Reading a keyed collection (a locals table) as a host does, through IDispatch.
// Count; -1 when it cannot be read.
long tableCount(IUnknown* table);
// Item by key (VT_BSTR) or 1-based position (VT_I4); VT_EMPTY when absent. The status in *hr.
Var tableItem(IUnknown* table, const VARIANT& index, HRESULT* hr = nullptr);
Var tableItem(IUnknown* table, std::wstring_view key, HRESULT* hr = nullptr);
// Every item in enumeration order (through DISPID_NEWENUM).
std::vector<Var> tableItems(IUnknown* table);

}  // namespace hosttest
