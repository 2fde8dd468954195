/*
 * Keeps an ordered list of items for the host, each with an optional case-insensitive text key,
 * readable by key or by position from 1. Each element lives in its own heap block, so a
 * by-reference item's pointer into its element's copy stays valid when the vector grows. Add
 * copies the item before inserting, so a failed copy leaves the list unchanged. Enumerators hold
 * the collection and walk its vector live by index. Faults are thrown inside guarded and answered
 * as its status.
 */
#include "frame/keyed_collection.h"

#include <memory>
#include <vector>

#include "frame/server.h"

namespace zrk {
namespace {

// An optional argument counts as absent when it is null, VT_EMPTY, or the VT_ERROR
// DISP_E_PARAMNOTFOUND that late-bound callers pass for a skipped parameter.
bool omitted(const VARIANT* v) {
    return !v || v->vt == VT_EMPTY || (v->vt == VT_ERROR && v->scode == DISP_E_PARAMNOTFOUND);
}

// Unwraps one level of a by-reference variant that holds a variant; anything else comes back
// unchanged.
const VARIANT* deref(const VARIANT* v) {
    return (v && v->vt == (VT_BYREF | VT_VARIANT)) ? v->pvarVal : v;
}

struct Element {
    Bstr key;
    Variant value;       // what Item returns
    Variant referenced;  // for a by-reference item: the collection's copy of the referenced value
};

class KeyedCollection final : public DualObject<IKeyedCollection> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        return queryDual(iid, __uuidof(IKeyedCollection), out);
    }

    HRESULT STDMETHODCALLTYPE Item(VARIANT* Index, VARIANT* result) override {
        if (!result) return E_POINTER;
        // The result is made a valid empty variant first, so it stays one if the lookup throws.
        VariantInit(result);
        return guarded([&] {
            size_t at = find(Index);
            check(VariantCopy(result, elements_[at]->value.get()));
        });
    }

    HRESULT STDMETHODCALLTYPE Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) override {
        return guarded([&] {
            if (!Item) throw ComponentFault{E_POINTER};
            auto element = std::make_unique<Element>();
            const VARIANT* key = deref(Key);
            if (!omitted(key)) {
                // Keys must be strings and unique ignoring case: with abc present, adding under
                // ABC fails with E_INVALIDARG, and an omitted key leaves the element reachable by
                // position only.
                if (key->vt != VT_BSTR) throw ComponentFault{DISP_E_TYPEMISMATCH};
                if (findKey(key->bstrVal) != npos) throw ComponentFault{E_INVALIDARG};
                element->key = Bstr(std::wstring_view(key->bstrVal, SysStringLen(key->bstrVal)));
            }
            keep(*Item, *element);
            // Before wins over After: with three elements, After 2 gives index 2 and makes a new
            // third item, Before 1 gives index 0, and neither appends.
            size_t at = elements_.size();
            if (!omitted(deref(Before)))
                at = find(const_cast<VARIANT*>(deref(Before)));
            else if (!omitted(deref(After)))
                at = find(const_cast<VARIANT*>(deref(After))) + 1;
            elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(at), std::move(element));
        });
    }

    HRESULT STDMETHODCALLTYPE get_Count(LONG* result) override {
        if (!result) return E_POINTER;
        *result = static_cast<LONG>(elements_.size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Remove(VARIANT* Index) override {
        return guarded([&] { elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(find(Index))); });
    }

    HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** result) override;

    std::vector<std::unique_ptr<Element>>& elements() { return elements_; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t findKey(BSTR key) const {
        for (size_t i = 0; i < elements_.size(); ++i) {
            std::wstring_view k = elements_[i]->key.view();
            // Elements added without a key are never matched.
            if (elements_[i]->key.null()) continue;
            // TRUE makes the ordinal comparison ignore case.
            if (CompareStringOrdinal(k.data(), static_cast<int>(k.size()), key, static_cast<int>(SysStringLen(key)),
                                     TRUE) == CSTR_EQUAL)
                return i;
        }
        return npos;
    }

    // An element by its key, or by its position counted from 1.
    size_t find(VARIANT* index) const {
        const VARIANT* v = deref(index);
        if (!v) throw ComponentFault{E_POINTER};
        if (v->vt == VT_BSTR) {
            size_t at = findKey(v->bstrVal);
            if (at == npos) throw ComponentFault{E_INVALIDARG};
            return at;
        }
        Variant number;
        // Anything other than a string must convert to a 4-byte integer, or the conversion's
        // failure status is thrown.
        check(VariantChangeType(number.get(), const_cast<VARIANT*>(v), 0, VT_I4));
        long position = number->lVal;
        // Positions count from 1: with three elements, 3 gives index 2, while 0 or 4 fail with
        // DISP_E_BADINDEX.
        if (position < 1 || static_cast<size_t>(position) > elements_.size()) throw ComponentFault{DISP_E_BADINDEX};
        return static_cast<size_t>(position - 1);
    }

    // A by-reference item refers to the collection's own copy of the value; anything else is
    // copied as it is.
    static void keep(const VARIANT& item, Element& element) {
        // Plain values and variants held by reference are copied through one level of indirection
        // into value.
        if (!(item.vt & VT_BYREF) || item.vt == (VT_BYREF | VT_VARIANT)) {
            check(VariantCopyInd(element.value.get(), const_cast<VARIANT*>(&item)));
            return;
        }
        if (!item.byref) throw ComponentFault{E_POINTER};
        // The pointed-at value is copied into referenced, and value is rebuilt as a by-reference
        // variant of the same type pointing into that copy; clearing a by-reference variant leaves
        // the pointee alone, so referenced owns it.
        check(VariantCopyInd(element.referenced.get(), const_cast<VARIANT*>(&item)));
        VARIANT* copy = element.referenced.get();
        VARIANT* value = element.value.get();
        value->vt = item.vt;
        switch (item.vt & ~VT_BYREF) {
            case VT_I2: value->piVal = &copy->iVal; break;
            case VT_I4: value->plVal = &copy->lVal; break;
            case VT_R4: value->pfltVal = &copy->fltVal; break;
            case VT_R8: value->pdblVal = &copy->dblVal; break;
            case VT_BSTR: value->pbstrVal = &copy->bstrVal; break;
            case VT_DISPATCH: value->ppdispVal = &copy->pdispVal; break;
            case VT_UNKNOWN: value->ppunkVal = &copy->punkVal; break;
            case VT_BOOL: value->pboolVal = &copy->boolVal; break;
            case VT_UI1: value->pbVal = &copy->bVal; break;
            default:
                if (item.vt & VT_ARRAY) {
                    value->pparray = &copy->parray;
                    break;
                }
                // value is reset so it keeps no by-reference type without a pointer when the type
                // is refused.
                value->vt = VT_EMPTY;
                throw ComponentFault{DISP_E_TYPEMISMATCH};
        }
    }

    std::vector<std::unique_ptr<Element>> elements_;
};

// Enumerates the collection's items in order; holds the collection while it lives.
class ItemEnumerator final : public ComObject<IEnumVARIANT> {
public:
    // owner_ is a counted reference, so the collection outlives every enumerator over it.
    explicit ItemEnumerator(KeyedCollection* owner, size_t at = 0) : owner_(owner), at_(at) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IEnumVARIANT)) {
            *out = static_cast<IEnumVARIANT*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    // Without a count of the items fetched, only one item at a time may be asked for.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
        if (!out || (!fetched && count > 1)) return E_POINTER;
        ULONG n = 0;
        auto& elements = owner_->elements();
        for (; n < count && at_ < elements.size(); ++n, ++at_) {
            VariantInit(&out[n]);
            HRESULT hr = VariantCopy(&out[n], elements[at_]->value.get());
            // A failed copy clears the items already copied and reports none fetched.
            if (FAILED(hr)) {
                for (ULONG i = 0; i < n; ++i) VariantClear(&out[i]);
                if (fetched) *fetched = 0;
                return hr;
            }
        }
        if (fetched) *fetched = n;
        // With two items left and count 5, two are copied, fetched is 2 and the result is S_FALSE.
        return n == count ? S_OK : S_FALSE;
    }
    // S_OK when as many items as asked were left to skip (the last one included), S_FALSE when
    // fewer were: the enumerator then stands at the end.
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        size_t size = owner_->elements().size();
        // at_ can lie past the end after a Remove, so left is clamped to 0; with five items and
        // at_ 3, count 2 ends at 5 with S_OK.
        size_t left = at_ < size ? size - at_ : 0;
        if (count > left) {
            at_ = size;
            return S_FALSE;
        }
        at_ += count;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        at_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
        // The clone starts at this enumerator's position and holds the same collection.
        return newInstance<ItemEnumerator>(IID_IEnumVARIANT, reinterpret_cast<void**>(out), owner_.Get(), at_);
    }

private:
    ComPtr<KeyedCollection> owner_;
    size_t at_;
};

HRESULT KeyedCollection::_NewEnum(IUnknown** result) {
    return newInstance<ItemEnumerator>(IID_IUnknown, reinterpret_cast<void**>(result), this);
}

}  // namespace

ComPtr<IKeyedCollection> newKeyedCollection() {
    ComPtr<IKeyedCollection> c;
    *c.GetAddressOf() = new KeyedCollection();  // takes over the new object's one reference
    return c;
}

}  // namespace zrk
