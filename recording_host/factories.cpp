// Class factories of the host classes, their registration, and the host-side factories.

#include "recording_host/factories.h"

#include "recording_host/host_libraries.h"

#include <string>
#include <vector>

namespace hosttest {
namespace {

// Gives each class entry a plain function pointer that default-constructs its host class.
template <class T>
HostObject* create() {
    return new T;
}

// FloatType has no class of its own: it is a VarTypeObj constructed with the name "FloatType",
// hence a separate creator.
HostObject* createFloatType() {
    return new VarTypeObj("FloatType");
}

// The order here is the order in which startup() builds factories() and registers them. startup
// relies on the factory at index cookies().size() belonging to the entry being registered.
const HostClass kClasses[] = {
    {&CLSID_VarAttrs, "VarAttrs", create<VarAttrsObj>},
    {&CLSID_CmdAttrs, "CmdAttrs", create<CmdAttrsObj>},
    {&CLSID_MenuAttrs, "MenuAttrs", create<MenuAttrsObj>},
    {&CLSID_MethodAttrs, "MethodAttrs", create<MethodAttrsObj>},
    {&CLSID_RefreshRelation, "RefreshRelation", create<RefreshRelationObj>},
    {&CLSID_UnitRelation, "UnitRelation", create<UnitRelationObj>},
    {&CLSID_WriteAsOneRelation, "WriteAsOneRelation", create<WriteAsOneRelationObj>},
    {&CLSID_ArrayAttrs, "ArrayAttrs", create<ArrayAttrsObj>},
    {&CLSID_CollectionAttrs, "CollectionAttrs", create<CollectionAttrsObj>},
    {&CLSID_ItemRef, "ItemRef", create<ItemRefObj>},
    {&CLSID_ItemRefList, "ItemRefList", create<ItemRefListObj>},
    {&CLSID_EnumValue, "EnumValue", create<EnumValueObj>},
    {&CLSID_BitEnumValue, "BitEnumValue", create<BitEnumValueObj>},
    {&CLSID_StatusClass, "StatusClass", create<StatusClassObj>},
    {&CLSID_OutputClassList, "OutputClassList", create<OutputClassListObj>},
    {&CLSID_OutputClass, "OutputClass", create<OutputClassObj>},
    {&CLSID_IndexValueList, "IndexValueList", create<IndexValueListObj>},
    {&CLSID_FloatType, "FloatType", createFloatType},
    {&CLSID_Transaction, "Transaction", create<TransactionObj>},
    {&CLSID_DataItemList, "DataItemList", create<DataItemListObj>},
    {&CLSID_DataItem, "DataItem", create<DataItemObj>},
    {&CLSID_ResponseCodeList, "ResponseCodeList", create<ResponseCodeListObj>},
    {&CLSID_ResponseCode, "ResponseCode", create<ResponseCodeObj>},
    {&CLSID_ArrayElementList, "ArrayElementList", create<ArrayElementListObj>},
    {&CLSID_ArrayElement, "ArrayElement", create<ArrayElementObj>},
    {&CLSID_CollectionMemberList, "CollectionMemberList", create<CollectionMemberListObj>},
    {&CLSID_CollectionMember, "CollectionMember", create<CollectionMemberObj>},
    {&CLSID_RelationItemList, "RelationItemList", create<RelationItemListObj>},
    {&CLSID_WriteAsOneItemList, "WriteAsOneItemList", create<WriteAsOneItemListObj>},
    {&CLSID_WriteAsOneItem, "WriteAsOneItem", create<WriteAsOneItemObj>},
    {&CLSID_MenuItemList, "MenuItemList", create<MenuItemListObj>},
    {&CLSID_MenuItem, "MenuItem", create<MenuItemObj>},
    {&CLSID_MethodString, "MethodString", create<MethodStringObj>},
};

// Creates one object of a host class for the component, recorded as "new CLASS -> #K".
HRESULT createRecorded(const HostClass& cls, REFIID iid, void** out) {
    try {
        Trace& t = trace();
        // While the trace is suspended, nothing is counted, injected or written, and the object is
        // simply created.
        bool recording = !t.suspended();
        HRESULT injected = S_OK;
        // count() counts this host call and may hand back a status to inject. In that case no
        // object is created, the injected failure is returned, and it is written as "new CLASS
        // failed 0x..." when the trace is writing.
        if (recording && t.count(&injected)) {
            if (t.writing())
                t.emit(std::string("new ") + cls.name + " failed " + hex32(static_cast<unsigned long>(injected)));
            return injected;
        }
        HostObject* obj = cls.create();
        // registerAll() runs before the first QueryInterface. The extra AddRef keeps the object
        // alive through QueryInterface and the null check, and the matching Release at the end
        // leaves only the caller's reference, or none when the answer was nulled.
        obj->registerAll();
        IUnknown* identity = obj->identity();
        identity->AddRef();
        HRESULT hr;
        {
            // The QueryInterface runs inside a HostSide scope, which the closing brace ends before
            // the outcome is examined.
            HostSide host;
            hr = identity->QueryInterface(iid, out);
        }
        // The fault injection may answer with null instead of the new object (which then goes).
        bool nulled = recording && SUCCEEDED(hr) && detail::nullObject(reinterpret_cast<IUnknown**>(out));
        // Only a successful creation that was not nulled is reported to created().
        if (recording && SUCCEEDED(hr) && !nulled) t.created();
        // A nulled answer is written even when the trace is otherwise not writing, and its line is
        // also passed to nulledAs.
        if (recording && (t.writing() || nulled)) {
            std::string line = std::string("new ") + cls.name;
            if (FAILED(hr))
                line += std::string(" failed ") + hex32(static_cast<unsigned long>(hr));
            else
                line += " -> " + (nulled ? std::string("null") : t.ref(identity));
            if (nulled) t.nulledAs(line);
            t.emit(std::move(line));
        }
        identity->Release();
        return hr;
    } catch (const HostThrow&) {
        throw;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// A host class's factory: it counts what the component (through COM) asks of it.
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(const HostClass* cls) : cls_(cls) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Only IUnknown and IClassFactory are answered. *out is cleared first, so every failure
        // leaves it null.
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) return E_NOINTERFACE;
        // The fault injection may answer the component's fetch with null (trace.h).
        Trace& t = trace();
        // countObject() counts this fetch and may choose to null it. The component then gets S_OK
        // with a null pointer, no reference is taken and handedOut is unchanged. The note receives
        // the line without its "# " prefix.
        if (t.countObject()) {
            std::string line = std::string("# ") + cls_->name + " factory QueryInterface -> null";
            t.note(line.substr(2));
            t.nulledAs(std::move(line));
            return S_OK;
        }
        ++use_.handedOut;
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // The factories live as long as the program; their references are only counted.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs_); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--refs_); }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        // Counted before either check can return.
        ++use_.created;
        if (!out) return E_POINTER;
        *out = nullptr;
        // Aggregation is refused, so createRecorded is reached only with no outer object and a
        // non-null out.
        if (outer) return CLASS_E_NOAGGREGATION;
        return createRecorded(*cls_, iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        // Each LockServer(TRUE) adds one and each LockServer(FALSE) takes one away: two locks and
        // one unlock leave locks == 1.
        lock ? ++use_.locks : --use_.locks;
        return S_OK;
    }

    const HostClass* hostClass() const { return cls_; }
    // What the registration holds is not counted as held.
    void registered() { registration_ = refs_; }
    FactoryUse use() const {
        FactoryUse u = use_;
        // For example, refs_ of 3 with 1 taken at registration gives held 2.
        u.held = refs_ - registration_;
        return u;
    }
    // Clears the counts but not refs_ or registration_, so held still reflects the references that
    // are alive.
    void reset() { use_ = FactoryUse{}; }

private:
    const HostClass* cls_;
    long refs_ = 0;
    long registration_ = 0;
    FactoryUse use_;
};

// A function-local static is built on first use. The factories are created once and never deleted,
// so a later startup() reuses them.
std::vector<ClassFactory*>& factories() {
    static std::vector<ClassFactory*> f;
    return f;
}

// One cookie per registered class, in kClasses order. A non-empty vector means startup() has run
// without a shutdown() since.
std::vector<DWORD>& cookies() {
    static std::vector<DWORD> c;
    return c;
}

template <class T>
Held<T> named(Held<T> attrs, std::wstring_view name) {
    // An empty name leaves itemRef as it was; otherwise the reference takes the name and the
    // object's own kind().
    if (!name.empty()) attrs->itemRef = make<ItemRefObj>(name, attrs->kind());
    return attrs;
}

}  // namespace

const HostClass* hostClasses(size_t* count) {
    // count may be null when only the array is wanted.
    if (count) *count = sizeof kClasses / sizeof kClasses[0];
    return kClasses;
}

HRESULT startup() {
    // A second startup() without an intervening shutdown() does nothing and returns S_FALSE.
    if (!cookies().empty()) return S_FALSE;
    HRESULT hr = registerHostLibraries();
    if (FAILED(hr)) return hr;
    for (const HostClass& cls : kClasses) {
        // Factories are made only during the first startup(). After shutdown() the vector is
        // already full, and the same objects are registered again.
        if (factories().size() < sizeof kClasses / sizeof kClasses[0]) factories().push_back(new ClassFactory(&cls));
        DWORD cookie = 0;
        // cookies().size() is the index of the current class, since exactly one cookie is pushed
        // per successful registration.
        hr = CoRegisterClassObject(*cls.clsid, factories()[cookies().size()], CLSCTX_INPROC_SERVER,
                                   REGCLS_MULTIPLEUSE, &cookie);
        if (FAILED(hr)) {
            // Revokes the classes registered so far, so a retry starts with no registrations.
            shutdown();
            return hr;
        }
        // Called once CoRegisterClassObject has returned, so whatever references the registration
        // took become the baseline from which held is measured.
        factories()[cookies().size()]->registered();
        cookies().push_back(cookie);
    }
    return S_OK;
}

void shutdown() {
    // Only revokes the registrations; the factories and their counts survive for factoryUse() and
    // a later startup().
    for (DWORD cookie : cookies()) CoRevokeClassObject(cookie);
    cookies().clear();
}

FactoryUse factoryUse(std::string_view className) {
    for (const ClassFactory* f : factories())
        if (className == f->hostClass()->name) return f->use();
    return {};
}

long factoryReferences() {
    long held = 0;
    for (const ClassFactory* f : factories()) held += f->use().held;
    return held;
}

void resetFactoryUse() {
    for (ClassFactory* f : factories()) f->reset();
}

// These makers build objects directly with make, not through the class factories, so they do not
// appear in factoryUse.
Held<ComponentModelObj> makeComponentModel() {
    return make<ComponentModelObj>();
}

Held<KernelObj> makeKernel() {
    return make<KernelObj>();
}

Held<ItemRefListObj> makeItemRefList() {
    return make<ItemRefListObj>();
}

Held<ItemRefObj> makeItemRef(std::wstring_view name, long kind) {
    return make<ItemRefObj>(name, kind);
}

Held<MethodStringObj> makeMethodString() {
    return make<MethodStringObj>();
}

// Each named maker goes through named(), so an empty name attaches no item reference.
Held<VarAttrsObj> makeVarAttrs(std::wstring_view name) {
    return named(make<VarAttrsObj>(), name);
}

Held<CmdAttrsObj> makeCmdAttrs(std::wstring_view name) {
    return named(make<CmdAttrsObj>(), name);
}

Held<MenuAttrsObj> makeMenuAttrs(std::wstring_view name) {
    return named(make<MenuAttrsObj>(), name);
}

Held<EditDisplayAttrsObj> makeEditDisplayAttrs(std::wstring_view name) {
    return named(make<EditDisplayAttrsObj>(), name);
}

Held<MethodAttrsObj> makeMethodAttrs(std::wstring_view name) {
    return named(make<MethodAttrsObj>(), name);
}

Held<RefreshRelationObj> makeRefreshRelation(std::wstring_view name) {
    return named(make<RefreshRelationObj>(), name);
}

Held<UnitRelationObj> makeUnitRelation(std::wstring_view name) {
    return named(make<UnitRelationObj>(), name);
}

Held<WriteAsOneRelationObj> makeWriteAsOneRelation(std::wstring_view name) {
    return named(make<WriteAsOneRelationObj>(), name);
}

Held<ArrayAttrsObj> makeArrayAttrs(std::wstring_view name) {
    return named(make<ArrayAttrsObj>(), name);
}

Held<CollectionAttrsObj> makeCollectionAttrs(std::wstring_view name) {
    return named(make<CollectionAttrsObj>(), name);
}

}  // namespace hosttest
