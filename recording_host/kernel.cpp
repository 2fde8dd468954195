// The component model and the kernel.

#include "recording_host/kernel.h"

#include "recording_host/factories.h"

namespace hosttest {

// ---- component model ----

ComponentModelObj::ComponentModelObj()
    : items(make<ItemListObj>()), diagnostics(make<DiagnosticsObj>()), context(make<MethodContextObj>()) {}

// Only the pointers are checked; obj is not otherwise used. The method name is logged in
// contextRequests (null as ""), and the model's context object is handed out whatever the name.
HRESULT ComponentModelObj::GetMethodContext(IDDItem** obj, BSTR* methodName, IDispatch** result) {
    return call(
        this, "IComponentModel.GetMethodContext",
        [&]() -> HRESULT {
            if (!obj || !methodName) return E_POINTER;
            contextRequests.push_back(text(*methodName).value_or(L""));
            return give(result, static_cast<IDispatch*>(context.get()));
        },
        obj, methodName, out(result));
}

HRESULT ComponentModelObj::GetItems(IDDItemList** result) {
    return call(this, "IComponentModel.GetItems", [&] { return give(result, items); }, out(result));
}

HRESULT ComponentModelObj::GetDiagnostics(IDiagnostics** result) {
    return call(this, "IComponentModel.GetDiagnostics", [&] { return give(result, diagnostics); }, out(result));
}

// ---- attribute objects by kind ----

namespace {

template <class T>
Held<IDispatch> fresh() {
    // Builds a new host object of class T and returns it through its IDispatch interface.
    Held<T> obj = make<T>();
    return Held<IDispatch>(static_cast<IDispatch*>(obj.get()));
}

// Calls one Compute operation of the component with attrs as the in/out object and discards the
// computed result, returning only the status.
template <class I, class Op>
HRESULT computeAs(IDDDataModel* model, Op op, IDDKernel* kernel, IComponentModel* componentModel,
                  std::wstring_view name, AttrsCore& attrs) {
    I* obj = nullptr;
    HRESULT hr;
    {
        HostSide host;
        // The query runs inside a HostSide scope that ends before the component is called.
        hr = attrs.attrsInterface()->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&obj));
    }
    if (FAILED(hr)) return hr;
    BSTR b = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    // If the name cannot be allocated, the reference from the query is released before returning.
    if (!b) {
        obj->Release();
        return E_OUTOFMEMORY;
    }
    I* result = nullptr;
    // The name and object go by address because the component may replace them; whatever obj holds
    // afterwards is released, not necessarily the object queried.
    hr = (model->*op)(kernel, componentModel, &b, &obj, &result);
    if (obj) obj->Release();
    if (result) result->Release();
    SysFreeString(b);
    return hr;
}

bool toLong(const VARIANT& v, long& out) {
    Var value = Var::deref(v);
    // Empty and null are refused, since VariantChangeType would turn empty into 0 and so invent
    // index 0; a string "3" converts to 3, while "x" fails.
    if (value.vt() == VT_EMPTY || value.vt() == VT_NULL) return false;
    Var n;
    if (FAILED(VariantChangeType(n.get(), value.get(), 0, VT_I4))) return false;
    out = n->lVal;
    return true;
}

bool toText(const VARIANT& v, std::wstring& out) {
    Var value = Var::deref(v);
    Var s;
    // Any value convertible to a string is accepted; e.g. the number 5 gives "5".
    if (FAILED(VariantChangeType(s.get(), value.get(), 0, VT_BSTR))) return false;
    out = text(s->bstrVal).value_or(L"");
    return true;
}

// What the component set as the reference of the member `name` of a collection.
std::optional<RefInfo> memberTarget(AttrsCore* collection, const std::wstring& name) {
    // Nothing for an object that is not a collection or has no member list; members without a name
    // are skipped, and the first equal name wins.
    auto* c = dynamic_cast<CollectionAttrsObj*>(collection);
    auto* list = c ? c->membersObj() : nullptr;
    if (!list) return std::nullopt;
    for (size_t i = 0; i < list->entries.size(); ++i) {
        CollectionMemberObj* m = list->at(i);
        // A member with a null reference yields known false, which callers treat as no target.
        if (m && m->name && *m->name == name) return refInfo(m->reference.get());
    }
    return std::nullopt;
}

}  // namespace

// Unknown kinds, such as -1 or 10, give an empty Held.
Held<IDispatch> makeAttrsOfKind(long kind) {
    switch (kind) {
        case KIND_VARIABLE: return fresh<VarAttrsObj>();
        case KIND_COMMAND: return fresh<CmdAttrsObj>();
        case KIND_MENU: return fresh<MenuAttrsObj>();
        case KIND_EDIT_DISPLAY: return fresh<EditDisplayAttrsObj>();
        case KIND_METHOD: return fresh<MethodAttrsObj>();
        case KIND_REFRESH: return fresh<RefreshRelationObj>();
        case KIND_UNIT: return fresh<UnitRelationObj>();
        case KIND_WRITE_AS_ONE: return fresh<WriteAsOneRelationObj>();
        case KIND_ARRAY: return fresh<ArrayAttrsObj>();
        case KIND_COLLECTION: return fresh<CollectionAttrsObj>();
        default: return {};
    }
}

AttrsCore* attrsOf(IUnknown* p) {
    // Null for pointers that are not host objects; an ItemObj also leads to its attribute object,
    // since its attrsCore() returns it.
    HostObject* h = findHost(p);
    return h ? h->attrsCore() : nullptr;
}

// The attribute object's own kind selects both the interface queried and the Compute operation;
// e.g. a CmdAttrsObj goes through ICmdAttrs and ComputeCmdAttrs.
HRESULT computeAttrs(IDDDataModel* m, IDDKernel* k, IComponentModel* cm, std::wstring_view name, AttrsCore& a) {
    if (!m) return E_POINTER;
    switch (a.kind()) {
        case KIND_VARIABLE: return computeAs<IVarAttrs>(m, &IDDDataModel::ComputeVarAttrs, k, cm, name, a);
        case KIND_COMMAND: return computeAs<ICmdAttrs>(m, &IDDDataModel::ComputeCmdAttrs, k, cm, name, a);
        case KIND_MENU: return computeAs<IMenuAttrs>(m, &IDDDataModel::ComputeMenuAttrs, k, cm, name, a);
        case KIND_EDIT_DISPLAY:
            return computeAs<IEditDisplayAttrs>(m, &IDDDataModel::ComputeEditDisplayAttrs, k, cm, name, a);
        case KIND_METHOD: return computeAs<IMethodAttrs>(m, &IDDDataModel::ComputeMethodAttrs, k, cm, name, a);
        case KIND_REFRESH:
            return computeAs<IRefreshRelation>(m, &IDDDataModel::ComputeRefreshSpecifier, k, cm, name, a);
        case KIND_UNIT: return computeAs<IUnitRelation>(m, &IDDDataModel::ComputeUnitSpecifier, k, cm, name, a);
        case KIND_WRITE_AS_ONE:
            return computeAs<IWriteAsOneRelation>(m, &IDDDataModel::ComputeWriteAsOneSpecifier, k, cm, name, a);
        case KIND_ARRAY: return computeAs<IArrayAttrs>(m, &IDDDataModel::ComputeArrayAttrs, k, cm, name, a);
        case KIND_COLLECTION:
            return computeAs<ICollectionAttrs>(m, &IDDDataModel::ComputeCollectionAttrs, k, cm, name, a);
        default: return E_INVALIDARG;
    }
}

// ---- kernel ----

void KernelObj::attach(IDDDataModel* model, IComponentModel* componentModel) {
    // Either may be null; with no data model, resolve() uses fixtures only.
    model_ = Held<IDDDataModel>(model);
    componentModel_ = Held<IComponentModel>(componentModel);
}

void KernelObj::missing(std::wstring_view name) {
    missing_.insert(std::wstring(name));
}

// Element fixtures are keyed by array name and index; a later call for the same key replaces the
// earlier fixture, whatever its type.
void KernelObj::missingElement(std::wstring_view array, long index) {
    Target t;
    t.missing = true;
    elements_[{std::wstring(array), index}] = t;
}

void KernelObj::setElement(std::wstring_view array, long index, std::wstring_view target, long kind) {
    Target t;
    t.name = target;
    t.kind = kind;
    elements_[{std::wstring(array), index}] = t;
}

// Makes GetArrayElement answer with a variable named after the element; e.g. array "temps", index
// 3 gives variable "temps[3]".
void KernelObj::elementNotCollection(std::wstring_view array, long index) {
    Target t;
    t.notCollection = true;
    elements_[{std::wstring(array), index}] = t;
}

void KernelObj::missingMember(std::wstring_view collection, std::wstring_view member) {
    Target t;
    t.missing = true;
    members_[{std::wstring(collection), std::wstring(member)}] = t;
}

void KernelObj::setMember(std::wstring_view collection, std::wstring_view member, std::wstring_view target,
                          long kind) {
    Target t;
    t.name = target;
    t.kind = kind;
    members_[{std::wstring(collection), std::wstring(member)}] = t;
}

// Keeps the target name the component set on the member and changes only the kind.
void KernelObj::memberOfKind(std::wstring_view collection, std::wstring_view member, long kind) {
    Target t;
    t.asKind = kind;
    members_[{std::wstring(collection), std::wstring(member)}] = t;
}

void KernelObj::setValue(std::wstring_view variable, const VARIANT& value) {
    setValues(variable, {Var(value)});
}

// Shared, so every VarAttrsObj resolved for this variable points at the same ValueReads.
void KernelObj::setValues(std::wstring_view variable, std::vector<Var> values) {
    auto reads = std::make_shared<ValueReads>();
    reads->values = std::move(values);
    values_[std::wstring(variable)] = std::move(reads);
}

// Leaves the attachment and the resolution model in place.
void KernelObj::clearFixtures() {
    missing_.clear();
    elements_.clear();
    members_.clear();
    values_.clear();
}

// The status goes in *hr: a missing name gives an empty object with S_OK, so callers hand the
// component null rather than failing.
Held<IDispatch> KernelObj::resolve(std::wstring_view name, long kind, HRESULT* hr) {
    *hr = S_OK;
    if (missing_.count(std::wstring(name))) return {};
    Held<IDispatch> attrs = makeAttrsOfKind(kind);
    AttrsCore* core = attrsOf(attrs.get());
    // Reached only when the kind has no attribute class; the status is still S_OK.
    if (!core) return {};
    // The new object gets its own item reference, so name() and the array and collection lookups
    // below see the name asked for.
    core->itemRef = make<ItemRefObj>(name, kind);
    if (model_) {
        // The component resolving an item may call the kernel again, which resolves again; past 32
        // nested levels the innermost call fails with E_FAIL instead of recursing without end.
        if (depth_ >= 32) {  // the component keeps asking for items while it is asked for them
            *hr = E_FAIL;
            return {};
        }
        // Raises the depth for this call and lowers it on every return path below.
        struct Depth {
            int& d;
            explicit Depth(int& d) : d(++d) {}
            ~Depth() { --d; }
        } depth(depth_);
        Trace::Suspend quiet;
        // Built once and reused; resolution then registers items and reports messages on its own
        // model, apart from the test's model.
        if (!resolutionModel_) resolutionModel_ = makeComponentModel();
        *hr = computeAttrs(model_.get(), this, resolutionModel_.get(), name, *core);
        resolutionModel_->diagnostics->messages.clear();  // no one reads them; a long run keeps none
        // A failed Compute drops the object and passes the status to the caller.
        if (FAILED(*hr)) return {};
    }
    if (kind == KIND_VARIABLE) {
        auto it = values_.find(std::wstring(name));
        // Only variables take read values; the cast is to the VarAttrsObj just made for this kind.
        if (it != values_.end()) hostCast<VarAttrsObj>(attrs.get())->reads = it->second;
    }
    return attrs;
}

HRESULT KernelObj::lookUp(IItemRef** ref, long kind, IDispatch** result) {
    // On failure nothing is written to *result; a missing item passes the empty object to give.
    if (!ref || !result) return E_POINTER;
    HRESULT hr;
    Held<IDispatch> attrs = resolve(refInfo(*ref).name, kind, &hr);
    if (FAILED(hr)) return hr;
    return give(result, attrs);
}

HRESULT KernelObj::giveItem(const std::wstring& name, long kind, IDispatch** result) {
    HRESULT hr;
    Held<IDispatch> attrs = resolve(name, kind, &hr);
    if (FAILED(hr)) return hr;
    AttrsCore* core = attrsOf(attrs.get());
    // Hands out the item (the IDDItem side) rather than the attribute object.
    return give(result, core ? static_cast<IDispatch*>(core->item()) : nullptr);
}

HRESULT KernelObj::GetVariable(IItemRef** ref, IDispatch** result) {
    return call(this, "IDDKernel.GetVariable", [&] { return lookUp(ref, KIND_VARIABLE, result); }, ref, out(result));
}

HRESULT KernelObj::GetItemArray(IItemRef** ref, IDispatch** result) {
    return call(this, "IDDKernel.GetItemArray", [&] { return lookUp(ref, KIND_ARRAY, result); }, ref, out(result));
}

HRESULT KernelObj::GetMethod(IItemRef** ref, IDispatch** result) {
    return call(this, "IDDKernel.GetMethod", [&] { return lookUp(ref, KIND_METHOD, result); }, ref, out(result));
}

HRESULT KernelObj::GetArrayElement(IArrayAttrs** array, VARIANT* index, IDispatch** result) {
    return call(
        this, "IDDKernel.GetArrayElement",
        [&]() -> HRESULT {
            if (!array || !index || !result) return E_POINTER;
            *result = nullptr;
            AttrsCore* a = attrsOf(*array);
            long i = 0;
            // A foreign array, or an index that is empty, null or not a number, answers null with
            // S_OK.
            if (!a || !toLong(*index, i)) return S_OK;
            std::wstring arrayName = a->name();
            // A fixture wins over the elements the component set; e.g. setElement(L"a", 2, L"v",
            // KIND_VARIABLE) makes index 2 of "a" resolve to variable "v".
            auto fixture = elements_.find({arrayName, i});
            if (fixture != elements_.end()) {
                const Target& t = fixture->second;
                if (t.missing) return S_OK;
                if (t.notCollection)
                    return giveItem(arrayName + L"[" + std::to_wstring(i) + L"]", KIND_VARIABLE, result);
                return giveItem(t.name, t.kind, result);
            }
            auto* arr = dynamic_cast<ArrayAttrsObj*>(a);
            ArrayElementListObj* list = arr ? arr->elementsObj() : nullptr;
            if (!list) return S_OK;
            // Otherwise the first element whose index equals i decides; elements without an index
            // are skipped, and one whose reference is null answers null.
            for (size_t n = 0; n < list->entries.size(); ++n) {
                ArrayElementObj* e = list->at(n);
                if (!e || !e->index || *e->index != i) continue;
                RefInfo target = refInfo(e->reference.get());
                if (!target.known) return S_OK;
                return giveItem(target.name, target.kind, result);
            }
            return S_OK;
        },
        array, index, out(result));
}

HRESULT KernelObj::GetCollectionMember(ICollectionAttrs** collection, VARIANT* memberName, IDispatch** result) {
    return call(
        this, "IDDKernel.GetCollectionMember",
        [&]() -> HRESULT {
            if (!collection || !memberName || !result) return E_POINTER;
            *result = nullptr;
            AttrsCore* c = attrsOf(*collection);
            std::wstring member;
            if (!c || !toText(*memberName, member)) return S_OK;
            // Looked up before the fixture because a kind-only fixture needs the target name the
            // component set.
            std::optional<RefInfo> target = memberTarget(c, member);
            auto fixture = members_.find({c->name(), member});
            if (fixture != members_.end()) {
                const Target& t = fixture->second;
                if (t.missing) return S_OK;
                // E.g. memberOfKind(L"c", L"m", KIND_METHOD): if member m of c references "x", the
                // method item "x" is given; with no member m, a method named "m".
                if (t.asKind >= 0) return giveItem(target ? target->name : member, t.asKind, result);
                return giveItem(t.name, t.kind, result);
            }
            // Without a fixture, only a member found with a non-null reference gives an item, of
            // the name and kind it references.
            if (!target || !target->known) return S_OK;
            return giveItem(target->name, target->kind, result);
        },
        collection, memberName, out(result));
}

}  // namespace hosttest
