/*
 * Implements the method-body frame: one Slot per declared local, filled at entry, then the host's
 * method context, through which every builtin is forwarded. PublishLocals hands the slots to the
 * host by address, and AbortCheck may run the abort methods and throw BodyEnded, which
 * RunBodyStatements turns into a normal end. Variable names come from literals, resolved Bstrs or
 * member references resolved just before the call. The checked arithmetic and to* conversions
 * throw ComponentFault with DISP_E_OVERFLOW or DISP_E_DIVBYZERO when a result leaves its range.
 */
#include "methods/body_runtime.h"

#include <cmath>

#include "frame/dispatch.h"
#include "frame/keyed_collection.h"

namespace zrk {

// Storage of one local; only the member matching decl->kind is used. The slot owns its SAFEARRAY,
// destroyed with the slot, and the ComPtr releases its text object.
struct MethodFrame::Slot {
    const LocalDecl* decl = nullptr;
    long number = 0;
    float single = 0;
    SAFEARRAY* array = nullptr;
    ComPtr<IMethodString> text;

    ~Slot() {
        if (array) SafeArrayDestroy(array);
    }
};

namespace {

// A result that is only fetched, not used: queried for its interface when there is one.
template <class I>
void takeUnused(const ComPtr<IDispatch>& result) {
    // The query's only effect is its check: a non-null result without the interface ends the body.
    if (result) query<I>(result);
}

}  // namespace

// ---- entry and end ----

MethodFrame::MethodFrame(const BodyArgs& args, std::span<const LocalDecl> locals)
    : kernel_(args.Kernel),
      model_(args.ComponentModel),
      name_(args.Name),
      obj_(args.Obj),
      inAbort_(args.InAbort),
      slots_(new Slot[locals.size()]),
      count_(locals.size()) {
    // Separate passes keep the entry order: all long-array locals are created before any text
    // local, each pass in table order.
    for (size_t i = 0; i < count_; ++i) slots_[i].decl = &locals[i];
    for (size_t i = 0; i < count_; ++i) {
        Slot& s = slots_[i];
        if (s.decl->kind != LocalKind::LongArray) continue;
        // A zero-based vector of decl->size VT_I4 elements, created zero-filled.
        s.array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(s.decl->size));
        // A null array from the allocator is reported as std::bad_alloc.
        if (!s.array) throw std::bad_alloc();
    }
    for (size_t i = 0; i < count_; ++i) {
        Slot& s = slots_[i];
        if (s.decl->kind != LocalKind::Text) continue;
        s.text = create<IMethodString>(CLSID_MethodString);
        // SetSize gives the host string the size the local was declared with.
        check(s.text->SetSize(s.decl->size));
    }
    ComPtr<IDispatch> context;
    // The context is obtained last, once every local exists; Obj and Name are passed as the
    // caller's pointers.
    check(need(model_.get())->GetMethodContext(obj_, name_, context.GetAddressOf()));
    context_ = query<IMethodContext>(context);
}

MethodFrame::~MethodFrame() = default;

void RunBodyStatements(const BodyArgs& args, std::span<const LocalDecl> locals,
                       void (*statements)(void*, MethodFrame&), void* closure) {
    // Only BodyEnded is caught; HostError and ComponentFault leave to the caller. The frame is
    // destroyed before the handler runs, so every exit releases the locals.
    try {
        MethodFrame frame(args, locals);
        statements(closure, frame);
    } catch (const MethodFrame::BodyEnded&) {
        // An abort check ran the abort methods: the body ends here, normally.
    }
}

// ---- locals ----

// The handle's type gives the kind; its row's name ties it to this body's table, whose row at that
// position then has that kind.
template <LocalKind K>
MethodFrame::Slot& MethodFrame::slot(Local<K> local) {
    const int at = local.position;
    // The position must lie in the table, and that row's name must equal the handle's; a handle
    // whose name differs from the row at its position throws E_UNEXPECTED.
    if (at < 0 || static_cast<size_t>(at) >= count_ || slots_[at].decl->name != local.name)
        throw ComponentFault{E_UNEXPECTED};
    return slots_[at];
}

long& MethodFrame::Long(LongLocal local) {
    return slot(local).number;
}

float& MethodFrame::Single(SingleLocal local) {
    return slot(local).single;
}

LongArrayRef MethodFrame::Array(LongArrayLocal local) {
    // The ref keeps the slot's SAFEARRAY* address, so it follows the slot if the host replaces the
    // array.
    return LongArrayRef(&slot(local).array);
}

IMethodString* MethodFrame::Text(TextLocal local) {
    // need turns a null text object into a failure instead of returning null.
    return need(slot(local).text);
}

long LongArrayRef::size() const {
    SAFEARRAY* a = *array_;
    // A missing or multi-dimensional array reads as size 0.
    if (!a || a->cDims != 1) return 0;
    return static_cast<long>(a->rgsabound[0].cElements);
}

long& LongArrayRef::operator[](long index) const {
    SAFEARRAY* a = *array_;
    // An element size other than sizeof(long) rejects every index.
    if (!a || a->cDims != 1 || a->cbElements != sizeof(long)) throw ComponentFault{DISP_E_BADINDEX};
    long first = a->rgsabound[0].lLbound;
    // Bounds count from the lower bound: with lLbound 0 and 5 elements, indices 0 to 4 pass and 5
    // throws DISP_E_BADINDEX.
    if (index < first || index - first >= static_cast<long>(a->rgsabound[0].cElements))
        throw ComponentFault{DISP_E_BADINDEX};
    return static_cast<long*>(a->pvData)[index - first];
}

Bstr MethodFrame::GetText(TextLocal textLocal) {
    Bstr text;
    check(Text(textLocal)->GetText(text.put()));
    return text;
}

unsigned char MethodFrame::GetByte(TextLocal textLocal, long index) {
    unsigned char b = 0;
    check(Text(textLocal)->GetByte(index, &b));
    return b;
}

// ---- frame operations ----

void MethodFrame::SetLocalText(TextLocal textLocal, std::wstring_view literal) {
    IMethodString* local = Text(textLocal);
    Bstr multiLanguage(literal);
    Bstr text;
    // The context picks the current language from the multi-language literal; only that text is
    // stored in the local.
    check(context_->GetLocalizedText(multiLanguage.get(), text.put()));
    check(local->SetText(text.get()));
}

// Each item is a by-reference variant that points at this frame's own storage: a slot's number,
// single or array, or `text` below, a local of one pass of the loop that holds the slot's object.
// That is safe by one rule: the keyed collection reads what a by-reference item points at while
// Add runs, keeps its own copy (of an object: one more reference to it) and never keeps the
// address (frame/keyed_collection.h; tests/keyed_collection_test.cpp holds it to that). So every
// address here need only live until Add returns, and `item` is used for nothing but that Add.
void MethodFrame::PublishLocals() {
    // The previous table is released before its replacement is built.
    table_.Reset();
    table_ = newKeyedCollection();
    for (size_t i = 0; i < count_; ++i) {
        Slot& s = slots_[i];
        Variant item, key, before, after;
        // The variant needs the address of an IDispatch* variable, so the slot's object pointer is
        // copied into this per-pass local.
        IDispatch* text = s.text.Get();
        switch (s.decl->kind) {
            case LocalKind::Text:
                item->vt = LOCAL_STRING;
                item->ppdispVal = &text;
                break;
            case LocalKind::Long:
                item->vt = LOCAL_LONG;
                item->plVal = &s.number;
                break;
            case LocalKind::Single:
                item->vt = LOCAL_SINGLE;
                item->pfltVal = &s.single;
                break;
            case LocalKind::LongArray:
                item->vt = LOCAL_LONG_ARRAY;
                item->pparray = &s.array;
                break;
        }
        key->vt = VT_BSTR;
        key->bstrVal = Bstr(s.decl->name).detach();
        // Before and after are marked as omitted optional arguments, so each local is added
        // without a position.
        for (Variant* omitted : {&before, &after}) {
            (*omitted)->vt = VT_ERROR;
            (*omitted)->scode = DISP_E_PARAMNOTFOUND;
        }
        check(table_->Add(item.get(), key.get(), before.get(), after.get()));
    }
    check(context_->SetLocalVariables(table_.GetAddressOf()));
}

void MethodFrame::AbortCheck() {
    short aborted = 0;
    check(context_->IsAborted(&aborted));
    // A method running as an abort method goes on even when aborted, so abort methods never start
    // another abort run.
    if (aborted == 0 || inAbort()) return;
    RunAbortMethods();
    // Thrown only after the abort methods have run; nothing after this call in the statement or
    // body runs.
    throw BodyEnded{};
}

void MethodFrame::RunAbortMethods() {
    {
        ComPtr<IDispatch> list;
        check(context_->GetAbortMethods(list.GetAddressOf()));
        forEachElement<IItemRef>(list.Get(), [&](ComPtr<IItemRef>& ref) {
            ComPtr<IDDItem> item;
            {
                ComPtr<IDDItemList> items;
                check(model_.get()->GetItems(items.GetAddressOf()));
                ComPtr<IDispatch> found;
                check(need(items)->Find(ref.GetAddressOf(), found.GetAddressOf()));
                // A Find without a result leaves item null, which skips only GetMethodAttrs; the
                // abort method still runs.
                if (found) item = query<IDDItem>(found);
            }
            if (item) {
                ComPtr<IDispatch> attrs;
                check(item->GetMethodAttrs(attrs.GetAddressOf()));
                takeUnused<IMethodAttrs>(attrs);
            }
            Bstr name;
            check(need(ref)->GetName(name.put()));
            // Each call gets a fresh True flag, so the abort method's body runs with inAbort set.
            VARIANT_BOOL inAbort = VARIANT_TRUE;
            MethodBodyByName(kernel_.get(), model_.get(), name.ref(), obj_, &inAbort);
        });
    }
    {
        // The second pass fetches the list again rather than reusing the first one.
        ComPtr<IDispatch> list;
        check(context_->GetAbortMethods(list.GetAddressOf()));
        forEachElement<IItemRef>(list.Get(), [&](ComPtr<IItemRef>& ref) {
            ComPtr<IDispatch> attrs;
            check(need(kernel_.get())->GetMethod(ref.GetAddressOf(), attrs.GetAddressOf()));
            takeUnused<IMethodAttrs>(attrs);
        });
    }
}

Bstr MethodFrame::resolve(const MemberRef& ref) {
    // The local's address, not a copy, is passed; the slot lives as long as the frame.
    long* index = ref.indexLocal ? &Long(ref.indexLocal) : nullptr;
    return ResolveMemberName(kernel_.get(), model_.get(), ref, index);
}

// ---- arguments ----

Bstr MethodFrame::textArg(const TextArg& arg) {
    // A text local wins over the literal; the literal is copied into a new Bstr.
    if (arg.textLocal()) return GetText(arg.textLocal());
    return Bstr(arg.literal());
}

Bstr MethodFrame::varName(const VarName& var) {
    // Precedence: member reference, then an already resolved name, then the literal.
    if (var.reference()) return resolve(*var.reference());
    if (var.resolved()) return *var.resolved();
    return Bstr(var.literal());
}

void MethodFrame::idsArg(Ids ids, Variant& v) {
    // IDS_NONE becomes a VT_I2 zero made for this call.
    if (!ids.array) {
        Variant::setI2(v.get(), 0);
        return;
    }
    v->vt = LOCAL_LONG_ARRAY;
    // The variant points at the slot's array pointer, not at a copy of the array.
    v->pparray = &slot(ids.array).array;
}

// ---- builtins ----

void MethodFrame::_set_comm_status(unsigned char mask, long action) {
    check(context_->_set_comm_status(mask, action));
}

void MethodFrame::_set_all_resp_code(long action) {
    check(context_->_set_all_resp_code(action));
}

void MethodFrame::_set_resp_code(unsigned char code, long action) {
    check(context_->_set_resp_code(code, action));
}

void MethodFrame::_set_device_status(unsigned char mask, long action) {
    check(context_->_set_device_status(mask, action));
}

void MethodFrame::_set_no_device(long action) {
    check(context_->_set_no_device(action));
}

void MethodFrame::abort() {
    short flag = 0;
    // The flag is not read afterwards; the abort check that follows decides whether the body ends.
    check(context_->abort(&flag));
    AbortCheck();
}

long MethodFrame::acknowledge(const TextArg& prompt, Ids ids) {
    // Publishing comes before the prompt is read, so the host sees the locals as they are at this
    // statement.
    PublishLocals();
    long result = 0;
    {
        Bstr text = textArg(prompt);
        Variant idsArgument;
        idsArg(ids, idsArgument);
        // The prompt text and ids variant are released when this scope closes, before the abort
        // check.
        check(context_->acknowledge(text.get(), idsArgument.get(), &result));
    }
    AbortCheck();
    return result;
}

VARIANT_BOOL MethodFrame::add_abort_method(MethodName method) {
    Bstr name(method.get());
    VARIANT_BOOL result = VARIANT_FALSE;
    check(context_->add_abort_method(name.get(), &result));
    return result;
}

VARIANT_BOOL MethodFrame::dassign(const VarName& var, float value) {
    Bstr name = varName(var);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(context_->dassign(name.get(), value, &result));
    return result;
}

void MethodFrame::delay(long seconds, const TextArg& prompt, Ids ids) {
    PublishLocals();
    {
        Bstr text = textArg(prompt);
        Variant idsArgument;
        idsArg(ids, idsArgument);
        check(context_->delay(seconds, text.get(), idsArgument.get()));
    }
    AbortCheck();
}

void MethodFrame::display_response_status(long command, short code) {
    check(context_->display_response_status(command, code));
    AbortCheck();
}

void MethodFrame::display_xmtr_status(const VarName& var, long bit) {
    {
        Bstr name = varName(var);
        check(context_->display_xmtr_status(name.get(), bit));
    }
    AbortCheck();
}

VARIANT_BOOL MethodFrame::fassign(const VarName& var, float value) {
    Bstr name = varName(var);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(context_->fassign(name.get(), value, &result));
    return result;
}

double MethodFrame::fvar_value(const VarName& var) {
    Bstr name = varName(var);
    double result = 0;
    check(context_->fvar_value(name.get(), &result));
    return result;
}

long MethodFrame::get_dev_var_value(const TextArg& prompt, Ids ids, const VarName& var) {
    long result = 0;
    {
        // Resolution runs before PublishLocals, matching step 1 before step 2.
        Bstr name = varName(var);
        PublishLocals();
        Bstr text = textArg(prompt);
        Variant idsArgument;
        idsArg(ids, idsArgument);
        check(context_->get_dev_var_value(text.get(), idsArgument.get(), name.get(), &result));
    }
    AbortCheck();
    return result;
}

long MethodFrame::get_local_var_value(const TextArg& prompt, Ids ids, SingleLocal singleLocal) {
    long result = 0;
    {
        // The handle is checked before publishing; the host writes the entered value through this
        // pointer into the slot.
        float* target = &Single(singleLocal);
        PublishLocals();
        Bstr text = textArg(prompt);
        Variant idsArgument, local;
        idsArg(ids, idsArgument);
        local->vt = LOCAL_SINGLE;
        local->pfltVal = target;
        check(context_->get_local_var_value(text.get(), idsArgument.get(), local.get(), &result));
    }
    AbortCheck();
    return result;
}

long MethodFrame::get_more_status(TextLocal statusLocal, TextLocal moreLocal) {
    long result = 0;
    Slot& status = slot(statusLocal);
    Slot& more = slot(moreLocal);
    // The host receives the addresses of the slots' object pointers, not the objects.
    check(context_->get_more_status(status.text.GetAddressOf(), more.text.GetAddressOf(), &result));
    AbortCheck();
    return result;
}

VARIANT_BOOL MethodFrame::iassign(const VarName& var, long value) {
    Bstr name = varName(var);
    // Converted after resolution, so resolution diagnostics come first; e.g. 40000 throws
    // DISP_E_OVERFLOW only once the name is resolved.
    short integer = toInteger(value);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(context_->iassign(name.get(), integer, &result));
    return result;
}

short MethodFrame::ivar_value(const VarName& var) {
    Bstr name = varName(var);
    short result = 0;
    check(context_->ivar_value(name.get(), &result));
    return result;
}

void MethodFrame::process_abort() {
    check(context_->process_abort());
    AbortCheck();
}

VARIANT_BOOL MethodFrame::remove_abort_method(MethodName method) {
    Bstr name(method.get());
    VARIANT_BOOL result = VARIANT_FALSE;
    check(context_->remove_abort_method(name.get(), &result));
    return result;
}

long MethodFrame::select_from_list(const TextArg& prompt, Ids ids, const TextArg& options) {
    PublishLocals();
    long result = 0;
    {
        Bstr text = textArg(prompt);
        Bstr list = textArg(options);
        Variant idsArgument;
        idsArg(ids, idsArgument);
        check(context_->select_from_list(text.get(), idsArgument.get(), list.get(), &result));
    }
    AbortCheck();
    return result;
}

long MethodFrame::send(long command, TextLocal statusLocal) {
    long result = 0;
    // The host receives the address of the status slot's object pointer.
    check(context_->send(command, slot(statusLocal).text.GetAddressOf(), &result));
    AbortCheck();
    return result;
}

long MethodFrame::send_command(long command) {
    long result = 0;
    check(context_->send_command(command, &result));
    AbortCheck();
    return result;
}

short MethodFrame::VARID(const VarName& var) {
    short result = 0;
    {
        Bstr name = varName(var);
        check(context_->VARID(name.get(), &result));
    }
    AbortCheck();
    return result;
}

// ---- checked arithmetic and conversions ----

namespace checked {

void fault(HRESULT hr) {
    throw ComponentFault{hr};
}

// Callers compute in 64 bits, so the exact result always fits here; e.g. add(2147483647L, 1)
// yields 2147483648 and throws DISP_E_OVERFLOW.
long longResult(std::int64_t exact) {
    if (exact < std::numeric_limits<std::int32_t>::min() || exact > std::numeric_limits<std::int32_t>::max())
        fault(DISP_E_OVERFLOW);
    return static_cast<long>(exact);
}

namespace {

template <class T>
T floating(T r, T a, T b, bool division) {
    bool nanOperand = std::isnan(a) || std::isnan(b);
    // A finite, non-NaN dividend over zero: 1.0/0 gives DISP_E_DIVBYZERO and 0.0/0 gives
    // DISP_E_OVERFLOW; an infinite dividend passes this check.
    if (division && b == 0 && !nanOperand && std::isfinite(a)) fault(a == 0 ? DISP_E_OVERFLOW : DISP_E_DIVBYZERO);
    // A NaN produced from non-NaN operands is an invalid operation, e.g. infinity minus infinity.
    if (std::isnan(r) && !nanOperand) fault(DISP_E_OVERFLOW);
    // Infinity from two finite operands is overflow, e.g. FLT_MAX * 2 in float.
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) fault(DISP_E_OVERFLOW);
    return r;
}

}  // namespace

double floatResult(double r, double a, double b, bool division) {
    return floating(r, a, b, division);
}

float floatResult(float r, float a, float b, bool division) {
    return floating(r, a, b, division);
}

}  // namespace checked

short toInteger(long value) {
    // e.g. 32767 converts, 32768 throws.
    if (value < -32768 || value > 32767) checked::fault(DISP_E_OVERFLOW);
    return static_cast<short>(value);
}

unsigned char toByte(long value) {
    if (value < 0 || value > 255) checked::fault(DISP_E_OVERFLOW);
    return static_cast<unsigned char>(value);
}

long toLong(double value) {
    if (std::isnan(value)) checked::fault(DISP_E_OVERFLOW);
    // e.g. 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(value);  // the default rounding: to nearest, halves to even
    // The range is checked after rounding: 2147483647.4 rounds to 2147483647 and passes, while
    // 2147483647.5 rounds to 2147483648 and throws.
    if (rounded < -2147483648.0 || rounded > 2147483647.0) checked::fault(DISP_E_OVERFLOW);
    return static_cast<long>(rounded);
}

float toSingle(double value) {
    if (std::isnan(value)) checked::fault(DISP_E_OVERFLOW);
    float single = static_cast<float>(value);
    // A finite double beyond the float range becomes infinity in the cast, e.g. 1e39; an infinite
    // input is caught here as well.
    if (std::isinf(single)) checked::fault(DISP_E_OVERFLOW);
    return single;
}

}  // namespace zrk
