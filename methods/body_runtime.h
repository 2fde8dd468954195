#pragma once
// The method-body frame: what every method body shares, so that a body states only its own
// statements.
//
// A body is a table of its locals (methods/body_locals.h) and a function of its statements, both in
// the body's own namespace:
//
//   namespace return_to_normal {
//   ZRK_LOCALS_BEGIN;
//   ZRK_LOCAL(disp_string1, Text, 60);
//   ZRK_LOCAL(slen1, Long);
//   ZRK_LOCALS_END(kLocals);
//
//   void statements(MethodFrame& f) {
//       f.Long(slen1) = 60;
//       f.SetLocalText(disp_string1, kNotice);
//       f.acknowledge(textOf(disp_string1), IDS_NONE);
//   }
//   }  // namespace return_to_normal
//
//   void MethodBody_return_to_normal(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
//                                    IDDItem** Obj, VARIANT_BOOL* InAbort) {
//       RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, return_to_normal::kLocals,
//               return_to_normal::statements);
//   }
//
// RunBody makes the frame (the entry), runs the statements and ends the body in one of three ways:
//   - normally, after the last statement: everything is released, success;
//   - in an abort check that found the method aborted: the registered abort methods have run, the
//     rest of the statement and of the body do not run, success;
//   - with a failure: a host call returned a failure status, a result the body must call into was
//     null (E_POINTER), or a computation of the body's own faulted (DISP_E_OVERFLOW,
//     DISP_E_BADINDEX, DISP_E_DIVBYZERO). HostError (a host call's) or ComponentFault (the body's
//     own) carries the status out through the dispatcher to the host; nothing further runs, no
//     abort method runs, everything is released.
// A body never catches anything.
//
// Entry (the MethodFrame constructor), in this order: the frame takes its own references to Kernel
// and ComponentModel; creates every long-array local (all elements 0), in table order; for every
// text local, in table order, creates a host MethodString and calls SetSize(size) on it; then
// obtains the context with IComponentModel.GetMethodContext(Obj, Name). Long and Single locals
// start at 0. Name, Obj and InAbort are used through the caller's own variables, never copied.
//
// Builtins are frame methods named as the context's operations. Each runs the steps of a statement:
//   1. a variable given as a member reference (MemberRef) is resolved (ResolveMemberName);
//   2. prompting builtins (acknowledge, delay, get_dev_var_value, get_local_var_value,
//      select_from_list): PublishLocals;
//   3. text arguments given as text locals are read with IMethodString.GetText, the prompt first,
//      then the option list;
//   4. the builtin is called on the context;
//   5. temporary texts and the ids variant are released;
//   6. builtins with an abort check (the prompting ones and abort, display_response_status,
//      display_xmtr_status, get_more_status, process_abort, send, send_command, VARID): AbortCheck;
//   7. the builtin's value is returned to the statement, which may use it. When the abort check
//      ended the body, the method does not return: the value is never used.
// add_abort_method, remove_abort_method, dassign, fassign, iassign, fvar_value, ivar_value and the
// five policy builtins have no frame step: no PublishLocals, no abort check after them.
//
// Argument order inside a call: only step 1 makes host calls before the builtin's own preparation,
// so a statement may pass the prompt, the ids and a member reference in one call. A value that
// the statement computes (and that may fault) is evaluated by C++ before the builtin runs, that is
// before the resolution of step 1; where a body's description resolves first and computes after,
// resolve into a name first:
//   Bstr var = f.resolve(kAnalogOutputAt303);    // resolution first
//   float value = ...;                           // then the computed value
//   f.dassign(var, value);
//
// Writing a body:
//   - Locals and statements: one ZRK_LOCAL line per description local, in declaration order, in a
//     namespace of the body's own, named after the method, that also holds the steps that use them
//     and the body's statements, `void statements(MethodFrame& f)`, which the entry hands to RunBody
//     with the table (a family's routine that takes its member's values, as self_test's, runs
//     RunBody with a lambda from inside that namespace). Each local is used through its handle, by
//     the accessor of its kind (f.Long(slen1), f.Single(tmp_av), f.Array(var_ids)[0],
//     f.Text(status)): another kind, a name the body does not declare and a name declared twice do
//     not compile (methods/body_locals.h shows the messages). An array index out of range ends the
//     body with DISP_E_BADINDEX.
//   - Text arguments: textOf(local) for "text of disp_string1", or a literal L"..." passed as it is.
//     Multi-language texts go into a text local with f.SetLocalText(local, L"en|fr|...|de|...").
//   - Ids: IDS_NONE or IDS_ARRAY(long-array local).
//   - Item names: every variable and abort method a body names is an item of the catalogue, named
//     as a menu's entries are, by the catalogue's constants (frame/catalogue.h):
//     f.iassign(var::calibrator_mode, 1), f.add_abort_method(methods::return_to_normal); a table's
//     names are VariableName or MethodName (var::tag), a member reference's array an ArrayName
//     (arrays::sensor_variables). A misspelt constant does not compile, and the error names it
//     with its close match ('write_protekt' is not a member of 'zrk::var'; did you mean
//     'write_protect'?); a name written as text (L"write_protect") is looked up as well, and its
//     fault names the kind (no_variable_of_this_name, no_method_of_this_name,
//     no_array_of_this_name) and quotes the text byte by byte (frame/catalogue_check.h).
//   - Variables: a literal name, a MemberRef site (resolved afresh by the builtin), or a Bstr that
//     f.resolve(site) returned.
//   - Values: a builtin's value is returned once its abort check has passed; store it with the
//     checked conversions: f.Array(var_ids)[0] = f.VARID(site) (Integer widened to Long),
//     f.Single(x) = toSingle(f.fvar_value(site)), f.iassign(var, f.Long(n)) (converted to Integer
//     inside, after the resolution).
//   - Status text locals: f.send(command, status), then f.GetByte(status, STATUS_RESPONSE_CODE).
//   - Arithmetic: checked::add/sub/mul/div/rem and toInteger/toByte/toLong/toSingle; call them
//     qualified (checked::div), since the C library has a div of its own.
//   - A deviation from the frame steps that a description names (an abort check or a publish of
//     its own) is written with f.AbortCheck() or f.PublishLocals() at its place.
//   - A body never catches an exception: BodyEnded (the end in an abort check), HostError and
//     ComponentFault (a failure) must reach RunBody.

#include <ZRKHartComps.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "frame/catalogue.h"  // VarName looks a literal name up in the catalogue
#include "frame/com.h"
#include "frame/host_constants.h"
#include "methods/body_locals.h"
#include "methods/body_references.h"

namespace zrk {


// ---- arguments of builtins ----

// A text argument (prompt, option list): the text of a text local, read with GetText right before
// the call (after PublishLocals), or a literal text passed as it is.
class TextArg {
public:
    TextArg(const wchar_t* literal) : literal_(literal) {}
    TextArg(std::wstring_view literal) : literal_(literal) {}
    static TextArg local(TextLocal local) {
        TextArg t{std::wstring_view()};
        t.local_ = local;
        return t;
    }
    TextLocal textLocal() const { return local_; }  // none for a literal
    std::wstring_view literal() const { return literal_; }

private:
    TextLocal local_;
    std::wstring_view literal_;
};
// "text of disp_string1": the text of that text local.
inline TextArg textOf(TextLocal local) {
    return TextArg::local(local);
}

// The ids argument of the prompting builtins: IDS_NONE (a VT_I2 variant holding 0, made for the
// call) or IDS_ARRAY(local) (a by-reference variant 0x6003 referring to a long-array local).
struct Ids {
    LongArrayLocal array{};  // none for IDS_NONE
};
inline constexpr Ids IDS_NONE{};
constexpr Ids IDS_ARRAY(LongArrayLocal local) {
    return Ids{local};
}

// The variable-name argument of a builtin: a variable of the catalogue named directly (a literal,
// checked while compiling as a VariableName is, or a VariableName of a table), a name already
// resolved (a Bstr), or a member reference that the builtin resolves as its first step.
class VarName {
public:
    consteval VarName(const wchar_t* name) : literal_(name) { CheckReference(name, KIND_VARIABLE); }
    constexpr VarName(VariableName name) : literal_(name.get()) {}
    VarName(const Bstr& name) : resolved_(&name) {}
    VarName(const MemberRef& ref) : ref_(&ref) {}
    const MemberRef* reference() const { return ref_; }
    const Bstr* resolved() const { return resolved_; }
    std::wstring_view literal() const { return literal_; }

private:
    std::wstring_view literal_;
    const Bstr* resolved_ = nullptr;
    const MemberRef* ref_ = nullptr;
};

// ---- the frame ----

// The five entry arguments of every body, as the dispatcher hands them over.
struct BodyArgs {
    IDDKernel* Kernel;
    IComponentModel* ComponentModel;
    BSTR* Name;
    IDDItem** Obj;
    VARIANT_BOOL* InAbort;
};

// A long-array local: element access checked against its bounds (DISP_E_BADINDEX).
class LongArrayRef {
public:
    explicit LongArrayRef(SAFEARRAY** array) : array_(array) {}
    long size() const;
    long& operator[](long index) const;

private:
    SAFEARRAY** array_;
};

class MethodFrame {
public:
    // The entry: see the top of this file. A failure here ends the body like any other.
    MethodFrame(const BodyArgs& args, std::span<const LocalDecl> locals);
    ~MethodFrame();
    MethodFrame(const MethodFrame&) = delete;
    MethodFrame& operator=(const MethodFrame&) = delete;

    // -- locals, by their handles (a handle of another body's table is a programming fault:
    // E_UNEXPECTED)
    long& Long(LongLocal local);
    float& Single(SingleLocal local);
    LongArrayRef Array(LongArrayLocal local);
    IMethodString* Text(TextLocal local);

    // -- frame operations
    // Puts the current-language text of a multi-language literal into a text local:
    // GetLocalizedText(literal), then SetText on the local.
    void SetLocalText(TextLocal textLocal, std::wstring_view literal);
    // Builds a new LocalsTable (every local in table order, each as it is now) and hands it over
    // with SetLocalVariables; the previous table is released. The prompting builtins call it.
    void PublishLocals();
    // Asks the context whether the method is aborted. When it is (any nonzero flag) and the body
    // does not run as an abort method (InAbort zero), runs RunAbortMethods and ends the body: the
    // call does not return, RunBody returns success. Otherwise returns and the body goes on. The
    // builtins with an abort check call it; a body calls it itself only where its description
    // places a check of its own.
    void AbortCheck();
    // Pass 1: each registered abort method in the list's order (GetItems, Find, GetMethodAttrs,
    // GetName, then its body through MethodBodyByName with InAbort True and this body's Kernel,
    // ComponentModel and Obj). Pass 2: GetMethod for each entry of a fresh list. Results of Find,
    // GetMethodAttrs and GetMethod are not used beyond the query for their interface (a null one
    // is not queried); a Find that gives no item skips GetMethodAttrs only. AbortCheck calls it.
    void RunAbortMethods();

    // -- member references (see methods/body_references.h): resolves the reference now, with this
    // body's Kernel and ComponentModel and, for a local index, the local's current value.
    Bstr resolve(const MemberRef& ref);

    // -- text locals without frame steps
    Bstr GetText(TextLocal textLocal);
    unsigned char GetByte(TextLocal textLocal, long index);

    // -- builtins. Values are returned after the abort check (where there is one).
    void _set_comm_status(unsigned char mask, long action);
    void _set_all_resp_code(long action);
    void _set_resp_code(unsigned char code, long action);
    void _set_device_status(unsigned char mask, long action);
    void _set_no_device(long action);
    void abort();  // flag: an Integer 0 by reference
    long acknowledge(const TextArg& prompt, Ids ids);
    VARIANT_BOOL add_abort_method(MethodName method);
    VARIANT_BOOL dassign(const VarName& var, float value);
    void delay(long seconds, const TextArg& prompt, Ids ids);
    void display_response_status(long command, short code);
    void display_xmtr_status(const VarName& var, long bit);
    VARIANT_BOOL fassign(const VarName& var, float value);
    double fvar_value(const VarName& var);
    long get_dev_var_value(const TextArg& prompt, Ids ids, const VarName& var);
    // singleLocal: the float local that the host fills, passed as LOCAL_SINGLE.
    long get_local_var_value(const TextArg& prompt, Ids ids, SingleLocal singleLocal);
    long get_more_status(TextLocal statusLocal, TextLocal moreLocal);
    // The value is a Long converted to the context's Integer (DISP_E_OVERFLOW outside -32768 to
    // 32767), after the resolution of var.
    VARIANT_BOOL iassign(const VarName& var, long value);
    short ivar_value(const VarName& var);
    void process_abort();
    VARIANT_BOOL remove_abort_method(MethodName method);
    long select_from_list(const TextArg& prompt, Ids ids, const TextArg& options);
    long send(long command, TextLocal statusLocal);
    long send_command(long command);
    short VARID(const VarName& var);

    // -- what the body received, for the rare statement the builtins above do not cover
    IDDKernel* kernel() const { return kernel_.get(); }
    IComponentModel* componentModel() const { return model_.get(); }
    IMethodContext* context() const { return context_.Get(); }
    bool inAbort() const { return inAbort_ && *inAbort_ != 0; }

private:
    struct Slot;
    friend void RunBodyStatements(const BodyArgs&, std::span<const LocalDecl>, void (*)(void*, MethodFrame&), void*);
    // Thrown by AbortCheck to end the body; caught only where the body was entered.
    struct BodyEnded {};

    template <LocalKind K>
    Slot& slot(Local<K> local);
    Bstr textArg(const TextArg& arg);
    Bstr varName(const VarName& var);
    // Builds the ids argument into `v` (the caller's holder, cleared after the call).
    void idsArg(Ids ids, Variant& v);

    HeldArgument<IDDKernel> kernel_;
    HeldArgument<IComponentModel> model_;
    BSTR* name_;
    IDDItem** obj_;
    VARIANT_BOOL* inAbort_;
    std::unique_ptr<Slot[]> slots_;
    size_t count_ = 0;
    ComPtr<IMethodContext> context_;
    ComPtr<IKeyedCollection> table_;
};

// Runs a body: makes the frame (the entry), runs the statements, and returns normally at their end
// or when an abort check ended the body; a failure leaves as HostError or ComponentFault.
void RunBodyStatements(const BodyArgs& args, std::span<const LocalDecl> locals,
                       void (*statements)(void*, MethodFrame&), void* closure);

template <class Statements>
void RunBody(const BodyArgs& args, std::span<const LocalDecl> locals, Statements&& statements) {
    RunBodyStatements(
        args, locals, [](void* closure, MethodFrame& f) { (*static_cast<std::remove_reference_t<Statements>*>(closure))(f); },
        const_cast<void*>(static_cast<const void*>(&statements)));
}
// The same for the statements of a body's namespace.
inline void RunBody(const BodyArgs& args, std::span<const LocalDecl> locals, void (&statements)(MethodFrame&)) {
    RunBody(args, locals, [&statements](MethodFrame& f) { statements(f); });
}

// ---- checked arithmetic and conversions ----
// Integer operands (Integer, Long) compute in Long (32 bits): a result outside the Long range is
// DISP_E_OVERFLOW, a division or remainder by 0 DISP_E_DIVBYZERO. Floating operands compute in the
// wider of their types (Single with Single in float, as the description's Single arithmetic; any
// Double in double); an integer operand joins the floating type. A floating fault ends the body:
// division of a nonzero finite number by zero DISP_E_DIVBYZERO, an overflow to infinity of finite
// operands or an invalid operation (0/0, infinity - infinity, 0 * infinity) DISP_E_OVERFLOW.
// Underflow and inexact results pass. A quiet NaN operand passes through without a fault.
namespace checked {

[[noreturn]] void fault(HRESULT hr);
long longResult(std::int64_t exact);
double floatResult(double r, double a, double b, bool division);
float floatResult(float r, float a, float b, bool division);

template <class A, class B>
using Result = std::conditional_t<std::is_floating_point_v<A> || std::is_floating_point_v<B>,
                                  std::common_type_t<A, B>, long>;

template <class A, class B>
Result<A, B> add(A a, B b) {
    using R = Result<A, B>;
    if constexpr (std::is_integral_v<R>)
        return longResult(std::int64_t(a) + std::int64_t(b));
    else
        return floatResult(R(R(a) + R(b)), R(a), R(b), false);
}
template <class A, class B>
Result<A, B> sub(A a, B b) {
    using R = Result<A, B>;
    if constexpr (std::is_integral_v<R>)
        return longResult(std::int64_t(a) - std::int64_t(b));
    else
        return floatResult(R(R(a) - R(b)), R(a), R(b), false);
}
template <class A, class B>
Result<A, B> mul(A a, B b) {
    using R = Result<A, B>;
    if constexpr (std::is_integral_v<R>)
        return longResult(std::int64_t(a) * std::int64_t(b));
    else
        return floatResult(R(R(a) * R(b)), R(a), R(b), false);
}
// Integer division truncates toward zero.
template <class A, class B>
Result<A, B> div(A a, B b) {
    using R = Result<A, B>;
    if constexpr (std::is_integral_v<R>) {
        if (b == 0) fault(DISP_E_DIVBYZERO);
        return longResult(std::int64_t(a) / std::int64_t(b));
    } else {
        return floatResult(R(R(a) / R(b)), R(a), R(b), true);
    }
}
template <class A, class B>
long rem(A a, B b) {
    static_assert(std::is_integral_v<A> && std::is_integral_v<B>);
    if (b == 0) fault(DISP_E_DIVBYZERO);
    return longResult(std::int64_t(a) % std::int64_t(b));
}

}  // namespace checked

// Long to Integer (16 bits): DISP_E_OVERFLOW outside -32768 to 32767.
short toInteger(long value);
// Long to Byte: DISP_E_OVERFLOW outside 0 to 255.
unsigned char toByte(long value);
// Double to Long, rounding halves to even: DISP_E_OVERFLOW outside the Long range or for NaN.
long toLong(double value);
// Double to Single, rounded to nearest: DISP_E_OVERFLOW when the value is not a number or lies
// beyond the Single range (infinities included). Where a description passes a Double on as a
// Single argument without a test, a plain static_cast<float> is the conversion.
float toSingle(double value);

}  // namespace zrk
