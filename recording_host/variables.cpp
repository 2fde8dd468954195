// Variables and their sub-objects.

#include "recording_host/variables.h"

namespace hosttest {
namespace {

// Stores a Boolean flag by its by-reference index.
HRESULT setFlag(Flags& flags, long* index, VARIANT_BOOL value) {
    // A null index pointer returns E_POINTER and leaves the flags unchanged. Otherwise the value
    // is stored under *index, and a later call with the same index replaces it.
    if (!index) return E_POINTER;
    flags[*index] = value;
    return S_OK;
}

}  // namespace

HRESULT ClassFlagsObj::SetFlag(long* index, VARIANT_BOOL value) {
    // The work is a lambda handed to call, together with the interface method name and the
    // arguments, as in every method below.
    return call(this, "IClassFlags.SetFlag", [&] { return setFlag(flags, index, value); }, index, Bool{value});
}

// Returns the values in order, then keeps repeating the last one. With a, b and c, the calls give
// a, b, c, c, and so on. An empty list gives a VT_EMPTY Var.
Var ValueReads::take() {
    if (values.empty()) return Var();
    // taken keeps counting past the end, so the index is clamped to the last entry.
    size_t i = taken < values.size() ? taken : values.size() - 1;
    ++taken;
    // The caller gets its own copy, made through the Var copy constructor.
    return values[i];
}

// ---- VarAttrs ----

VarAttrsObj::VarAttrsObj()
    : classFlags(make<ClassFlagsObj>()), type(make<VarTypeObj>()), view_(std::make_unique<VarViewObj>(this)) {
    // view_ owns the view, which is built with a pointer back to this object. classFlags and type
    // start filled, so GetClassFlags and GetType have an object to return before any setter runs.
    adoptPart(view_.get());
}

VarAttrsObj::~VarAttrsObj() = default;

IDispatch* VarAttrsObj::varView() {
    // The pointer stays owned by view_.
    return view_.get();
}

void VarAttrsObj::registerAll() {
    // Registers the base attributes first, then the view's.
    AttrsObj::registerAll();
    view_->registerAll();
}

VarTypeObj* VarAttrsObj::typeObj() const {
    return hostCast<VarTypeObj>(type.get());
}

HRESULT VarAttrsObj::getClassFlags(HostObject* self, IClassFlags** result) {
    return call(self, "IVarAttrs.GetClassFlags", [&] { return give(result, classFlags); }, out(result));
}

HRESULT VarAttrsObj::setConstantUnit(HostObject* self, BSTR unit) {
    // text keeps a null BSTR as nullopt, separate from an empty unit; the same holds for help and
    // label below.
    return call(self, "IVarAttrs.SetConstantUnit", [&] { constantUnit = text(unit); }, unit);
}

HRESULT VarAttrsObj::setHelp(HostObject* self, BSTR s) {
    return call(self, "IVarAttrs.SetHelp", [&] { help = text(s); }, s);
}

HRESULT VarAttrsObj::setLabel(HostObject* self, BSTR s) {
    return call(self, "IVarAttrs.SetLabel", [&] { label = text(s); }, s);
}

HRESULT VarAttrsObj::setEditActions(HostObject* self, IItemRefList* actions) {
    return call(self, "IVarAttrs.SetEditActions", [&] { editActions = Held<IItemRefList>(actions); }, actions);
}

HRESULT VarAttrsObj::getType(HostObject* self, IVarType** result) {
    return call(self, "IVarAttrs.GetType", [&] { return give(result, type); }, out(result));
}

HRESULT VarAttrsObj::setType(HostObject* self, IVarType* t) {
    return call(self, "IVarAttrs.SetType", [&] { type = Held<IVarType>(t); }, t);
}

HRESULT VarAttrsObj::setValidity(HostObject* self, VARIANT_BOOL valid) {
    return call(self, "IVarAttrs.SetValidity", [&] { validity = valid; }, Bool{valid});
}

HRESULT VarAttrsObj::setHandling(HostObject* self, long* index, VARIANT_BOOL v) {
    // Stored by index, the same way as the class flags.
    return call(self, "IVarAttrs.SetHandling", [&] { return setFlag(handling, index, v); }, index, Bool{v});
}

HRESULT VarAttrsObj::setItemRef(HostObject* self, IItemRef** ref) {
    return setItemRefOp("IVarAttrs.SetItemRef", ref, self);
}

HRESULT VarAttrsObj::getItem(HostObject* self, IDispatch** result) {
    return getItemOp("IVarAttrs.GetItem", result, self);
}

HRESULT VarAttrsObj::getValue(HostObject* self, VARIANT* result) {
    return call(
        self, "IVarAttrs.GetValue",
        [&]() -> HRESULT {
            // VariantCopy clears its destination first, so result must be initialized before the
            // copy. VariantInit also leaves result valid as VT_EMPTY if the copy fails.
            if (!result) return E_POINTER;
            VariantInit(result);
            // When reads is set, each call takes the next value in sequence and the stored value
            // is not used.
            Var answer = reads ? reads->take() : value;
            return VariantCopy(result, answer.get());
        },
        out(result));
}

// ---- VarType ----

IEnumValue* VarTypeObj::findEnum(long v) const {
    // Searching from the back means the most recently added entry wins when AddEnum was called
    // twice with the same value. No match returns null.
    for (auto it = enums.rbegin(); it != enums.rend(); ++it)
        if (it->first == v) return it->second.get();
    return nullptr;
}

EnumValueObj* VarTypeObj::enumAt(size_t i) const {
    // An index past the end returns null instead of reading outside the list; bitEnumAt below
    // works the same way.
    return i < enums.size() ? hostCast<EnumValueObj>(enums[i].second.get()) : nullptr;
}

BitEnumValueObj* VarTypeObj::bitEnumAt(size_t i) const {
    return i < bitEnums.size() ? hostCast<BitEnumValueObj>(bitEnums[i].second.get()) : nullptr;
}

namespace {

template <class T>
HRESULT store(std::optional<T>& field, T* p) {
    // A null pointer returns E_POINTER and leaves the field as it was, so a field never set stays
    // nullopt.
    if (!p) return E_POINTER;
    field = *p;
    return S_OK;
}

HRESULT storeLimit(std::map<long, Var>& limits, long* index, VARIANT* value) {
    if (!index || !value) return E_POINTER;
    // Limits are keyed by index, and a later call with the same index replaces the entry. A
    // by-reference VARIANT is stored as a copy of what it points to, not as the pointer.
    limits[*index] = Var::deref(*value);
    return S_OK;
}

// The outer optional tells whether the setter ran; the inner nullopt means it was given a null
// string.
HRESULT storeText(std::optional<Text>& field, BSTR* p) {
    if (!p) return E_POINTER;
    field = text(*p);
    return S_OK;
}

}  // namespace

HRESULT VarTypeObj::SetTypeCode(long* code) {
    return call(this, "IVarType.SetTypeCode", [&] { return store(typeCode, code); }, code);
}

HRESULT VarTypeObj::SetSize(short* s) {
    return call(this, "IVarType.SetSize", [&] { return store(size, s); }, s);
}

HRESULT VarTypeObj::SetArithmeticOption(short* v) {
    return call(this, "IVarType.SetArithmeticOption", [&] { return store(arithmeticOption, v); }, v);
}

HRESULT VarTypeObj::SetMinValue(long* index, VARIANT* v) {
    return call(this, "IVarType.SetMinValue", [&] { return storeLimit(minValues, index, v); }, index, v);
}

HRESULT VarTypeObj::SetMaxValue(long* index, VARIANT* v) {
    return call(this, "IVarType.SetMaxValue", [&] { return storeLimit(maxValues, index, v); }, index, v);
}

HRESULT VarTypeObj::SetScalingFactor(VARIANT* v) {
    return call(
        this, "IVarType.SetScalingFactor",
        [&]() -> HRESULT {
            if (!v) return E_POINTER;
            // Dereferenced like the limits, so a by-reference factor is stored as its value.
            scalingFactor = Var::deref(*v);
            return S_OK;
        },
        v);
}

HRESULT VarTypeObj::SetDisplayFormat(BSTR* format) {
    return call(this, "IVarType.SetDisplayFormat", [&] { return storeText(displayFormat, format); }, format);
}

HRESULT VarTypeObj::SetEditFormat(BSTR* format) {
    return call(this, "IVarType.SetEditFormat", [&] { return storeText(editFormat, format); }, format);
}

HRESULT VarTypeObj::SetLargestEnumValue(long* v) {
    return call(this, "IVarType.SetLargestEnumValue", [&] { return store(largestEnumValue, v); }, v);
}

HRESULT VarTypeObj::SetLargestBitValue(long* v) {
    return call(this, "IVarType.SetLargestBitValue", [&] { return store(largestBitValue, v); }, v);
}

HRESULT VarTypeObj::FindEnum(long v, IDispatch** result) {
    // When findEnum finds no match, a null pointer is handed to give.
    return call(this, "IVarType.FindEnum", [&] { return give(result, static_cast<IDispatch*>(findEnum(v))); }, v,
                out(result));
}

HRESULT VarTypeObj::AddEnum(long v, IEnumValue** item) {
    return call(
        this, "IVarType.AddEnum",
        [&]() -> HRESULT {
            if (!item) return E_POINTER;
            // Entries keep call order and duplicates. findEnum reads them back to front, while
            // enumAt reads them by position.
            enums.emplace_back(v, Held<IEnumValue>(*item));
            return S_OK;
        },
        v, item);
}

HRESULT VarTypeObj::AddBitEnum(long v, IBitEnumValue** item) {
    return call(
        this, "IVarType.AddBitEnum",
        [&]() -> HRESULT {
            if (!item) return E_POINTER;
            // Bit enumerators go into their own list, with the same order and duplicate rules as
            // enums.
            bitEnums.emplace_back(v, Held<IBitEnumValue>(*item));
            return S_OK;
        },
        v, item);
}

HRESULT VarTypeObj::GetIndexedArray(IArrayAttrs** result) {
    return call(this, "IVarType.GetIndexedArray", [&] { return give(result, indexedArray); }, out(result));
}

HRESULT VarTypeObj::SetIndexedArray(IArrayAttrs** array) {
    return call(
        this, "IVarType.SetIndexedArray",
        [&]() -> HRESULT {
            if (!array) return E_POINTER;
            // Replaces any array held before with the one *array points to.
            indexedArray = Held<IArrayAttrs>(*array);
            return S_OK;
        },
        array);
}

HRESULT VarTypeObj::GetIndexValues(IIndexValueList** result) {
    return call(this, "IVarType.GetIndexValues", [&] { return give(result, indexValues); }, out(result));
}

HRESULT VarTypeObj::SetIndexValues(IIndexValueList** list) {
    return call(
        this, "IVarType.SetIndexValues",
        [&]() -> HRESULT {
            if (!list) return E_POINTER;
            // Replaces any list held before with the one *list points to.
            indexValues = Held<IIndexValueList>(*list);
            return S_OK;
        },
        list);
}

// ---- enumerators ----

HRESULT EnumValueObj::SetValue(long v) {
    return call(this, "IEnumValue.SetValue", [&] { value = v; }, v);
}

HRESULT EnumValueObj::GetDescription(BSTR* result) {
    return call(this, "IEnumValue.GetDescription", [&] { return give(result, description); }, out(result));
}

HRESULT EnumValueObj::SetDescription(BSTR s) {
    return call(this, "IEnumValue.SetDescription", [&] { description = text(s); }, s);
}

HRESULT EnumValueObj::SetHelp(BSTR s) {
    return call(this, "IEnumValue.SetHelp", [&] { help = text(s); }, s);
}

StatusClassObj* BitEnumValueObj::statusClassObj() const {
    return hostCast<StatusClassObj>(statusClass.get());
}

HRESULT BitEnumValueObj::SetValue(long v) {
    return call(this, "IBitEnumValue.SetValue", [&] { value = v; }, v);
}

HRESULT BitEnumValueObj::SetDescription(BSTR s) {
    return call(this, "IBitEnumValue.SetDescription", [&] { description = text(s); }, s);
}

HRESULT BitEnumValueObj::SetHelp(BSTR s) {
    return call(this, "IBitEnumValue.SetHelp", [&] { help = text(s); }, s);
}

HRESULT BitEnumValueObj::SetClass(IClassFlags* flags) {
    return call(
        this, "IBitEnumValue.SetClass",
        [&] {
            // classSet records that SetClass ran, so a call with null flags can be told apart from
            // no call at all. The statusClassSet and actionsSet flags below work the same way.
            classFlags = Held<IClassFlags>(flags);
            classSet = true;
        },
        flags);
}

HRESULT BitEnumValueObj::GetStatusClass(IStatusClass** result) {
    return call(this, "IBitEnumValue.GetStatusClass", [&] { return give(result, statusClass); }, out(result));
}

HRESULT BitEnumValueObj::SetStatusClass(IStatusClass* status) {
    return call(
        this, "IBitEnumValue.SetStatusClass",
        [&] {
            statusClass = Held<IStatusClass>(status);
            statusClassSet = true;
        },
        status);
}

HRESULT BitEnumValueObj::SetActions(IItemRef* method) {
    return call(
        this, "IBitEnumValue.SetActions",
        [&] {
            actions = Held<IItemRef>(method);
            actionsSet = true;
        },
        method);
}

// ---- status and output classes ----

OutputClassListObj* StatusClassObj::outputClassesObj() const {
    return hostCast<OutputClassListObj>(outputClasses.get());
}

HRESULT StatusClassObj::GetOutputClasses(IOutputClassList** result) {
    return call(this, "IStatusClass.GetOutputClasses", [&] { return give(result, outputClasses); }, out(result));
}

HRESULT StatusClassObj::SetOutputClasses(IOutputClassList* list) {
    return call(this, "IStatusClass.SetOutputClasses", [&] { outputClasses = Held<IOutputClassList>(list); }, list);
}

HRESULT StatusClassObj::SetFlag(long* index, VARIANT_BOOL v) {
    return call(this, "IStatusClass.SetFlag", [&] { return setFlag(flags, index, v); }, index, Bool{v});
}

HRESULT OutputClassListObj::Add(IOutputClass** entry) {
    return call(
        this, "IOutputClassList.Add",
        [&]() -> HRESULT {
            if (!entry) return E_POINTER;
            // Entries are appended in call order, duplicates kept.
            entries.push_back(Held<IOutputClass>(*entry));
            return S_OK;
        },
        entry);
}

HRESULT OutputClassObj::SetFlag(long* index, VARIANT_BOOL v) {
    return call(this, "IOutputClass.SetFlag", [&] { return setFlag(flags, index, v); }, index, Bool{v});
}

HRESULT OutputClassObj::SetKind(long k) {
    return call(this, "IOutputClass.SetKind", [&] { kind = k; }, k);
}

HRESULT IndexValueListObj::Add(VARIANT* v) {
    return call(
        this, "IIndexValueList.Add",
        [&]() -> HRESULT {
            if (!v) return E_POINTER;
            // Each index value is stored dereferenced, as its own copy, in call order.
            values.push_back(Var::deref(*v));
            return S_OK;
        },
        v);
}

}  // namespace hosttest
