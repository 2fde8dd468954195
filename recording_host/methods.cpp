// Method attributes, text locals and the method execution context.

#include "recording_host/methods.h"

#include <algorithm>

namespace hosttest {

// ---- method attributes ----

HRESULT MethodAttrsObj::SetLabel(BSTR s) {
    return call(this, "IMethodAttrs.SetLabel", [&] { label = text(s); }, s);
}

HRESULT MethodAttrsObj::SetHelp(BSTR s) {
    return call(this, "IMethodAttrs.SetHelp", [&] { help = text(s); }, s);
}

HRESULT MethodAttrsObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("IMethodAttrs.SetItemRef", ref);
}

HRESULT MethodAttrsObj::GetItem(IDispatch** result) {
    return getItemOp("IMethodAttrs.GetItem", result);
}

// ---- text locals ----

void MethodStringObj::writeBytes(const std::vector<unsigned char>& bytes) {
    // A missing text becomes an empty string first, so the bytes have somewhere to go.
    if (!text) text = std::wstring();
    // The text only grows and is never cut. For example, text "abcdef" with bytes {1,2} becomes
    // chars 1 and 2 followed by "cdef".
    if (text->size() < bytes.size()) text->resize(bytes.size(), L'\0');
    for (size_t i = 0; i < bytes.size(); ++i) (*text)[i] = static_cast<wchar_t>(bytes[i]);
}

// Only records the requested size; the text is left unchanged.
HRESULT MethodStringObj::SetSize(long n) {
    return call(this, "IMethodString.SetSize", [&] { size = n; }, n);
}

HRESULT MethodStringObj::GetText(BSTR* result) {
    return call(this, "IMethodString.GetText", [&] { return give(result, text); }, out(result));
}

HRESULT MethodStringObj::SetText(BSTR s) {
    return call(this, "IMethodString.SetText", [&] { text = hosttest::text(s); }, s);
}

HRESULT MethodStringObj::GetByte(long index, unsigned char* result) {
    return call(
        this, "IMethodString.GetByte",
        [&]() -> HRESULT {
            // Negative indexes fail. An index past the end, or a missing text, reads as 0 instead.
            if (index < 0) return DISP_E_BADINDEX;
            unsigned char b = 0;
            // Only the low 8 bits of the wide character are returned, mirroring writeBytes, which
            // widens each byte.
            if (text && static_cast<size_t>(index) < text->size()) b = static_cast<unsigned char>((*text)[index] & 0xFF);
            return giveValue(result, b);
        },
        index, out(result));
}

// ---- the context ----

void MethodContextObj::setScript(Script s) {
    script = std::move(s);
    // A script can only raise the abort. It never clears an abort that is already set.
    if (script.aborted) aborted = true;
    // Appended after any abort methods already held.
    for (auto& name : script.abortMethods) addAbortMethod(name);
}

void MethodContextObj::addAbortMethod(std::wstring_view name) {
    // Duplicates are kept; remove_abort_method then removes one at a time.
    abortMethods.push_back(make<ItemRefObj>(name, KIND_METHOD));
}

std::vector<std::wstring> MethodContextObj::abortMethodNames() const {
    std::vector<std::wstring> names;
    for (auto& m : abortMethods) names.push_back(refInfo(m.get()).name);
    return names;
}

// A builtin: recorded like every host operation, counted for `abort-after` and the bound when it
// ran.
template <class Body, class... A>
HRESULT MethodContextObj::builtin(const char* name, Body&& body, const A&... args) {
    // Once the count reaches twice the bound, every builtin fails with E_ABORT and its body does
    // not run. For example, with callBound 3, the third call raises the abort, calls 4 to 6 still
    // run, and the seventh and later calls fail.
    if (callBound > 0 && builtinCalls >= 2 * callBound) {
        if (!boundFailing_) {
            boundFailing_ = true;
            // The note is written only once, on the first failing call.
            trace().note("builtin calls fail with E_ABORT after " + std::to_string(builtinCalls) + " builtin calls");
        }
        // The call is still recorded, but it is not counted, so builtinCalls stops growing.
        return call(this, name, [] { return E_ABORT; }, args...);
    }
    HRESULT result = call(
        this, name,
        [&]() -> HRESULT {
            HRESULT hr;
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                hr = S_OK;
            } else {
                hr = body();
            }
            // The call is counted even when its body failed.
            ++builtinCalls;
            // The comparison is exact, so the abort is raised on the abortAfter-th builtin and not
            // on any later one.
            if (script.abortAfter > 0 && builtinCalls == script.abortAfter) aborted = true;
            return hr;
        },
        args...);
    // This runs after the call is recorded, so the abort note follows the call that reached the
    // bound in the trace.
    if (callBound > 0 && builtinCalls == callBound && !boundReached_) {
        boundReached_ = true;
        aborted = true;
        trace().note("abort raised after " + std::to_string(callBound) + " builtin calls");
    }
    return result;
}

HRESULT MethodContextObj::valueOf(BSTR var, double* result) {
    if (!result) return E_POINTER;
    // A null name is read as an empty name.
    std::wstring name = text(var).value_or(L"");
    // A name the script marks missing fails, even if it was assigned.
    if (script.missing.count(name)) return DISP_E_UNKNOWNNAME;
    // Values assigned by dassign, fassign or iassign take precedence over the script's initial
    // variables.
    if (auto assigned = script.values.find(name); assigned != script.values.end()) {
        *result = assigned->second;
        return S_OK;
    }
    // A variable the script neither lists nor assigned reads as 0.
    auto held = script.variables.find(name);
    if (held == script.variables.end()) {
        *result = 0;
        return S_OK;
    }
    Var r;
    // The conversion uses the invariant locale, so a text value like "1.5" converts the same way
    // on every machine. A failed conversion becomes the builtin's status.
    HRESULT hr = VariantChangeTypeEx(r.get(), held->second.get(), LOCALE_INVARIANT, 0, VT_R8);
    if (FAILED(hr)) return hr;
    *result = r->dblVal;
    return S_OK;
}

namespace {

template <class T>
T next(std::deque<T>& queue, T fallback) {
    // An exhausted queue keeps giving the fallback, so a script needs no entry for answers it does
    // not care about.
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
}

std::wstring str(BSTR s) {
    return text(s).value_or(L"");
}

// Whether two interface pointers lead to one object (COM identity); false where either is null.
bool sameObject(IUnknown* a, IUnknown* b) {
    if (!a || !b) return false;
    // Two different pointers can still be the same object, so the IUnknown of each is compared
    // below.
    if (a == b) return true;
    IUnknown* ia = nullptr;
    IUnknown* ib = nullptr;
    bool same = SUCCEEDED(a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ia))) &&
                SUCCEEDED(b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ib))) && ia == ib;
    // Both references are released whether or not the check succeeded.
    if (ia) ia->Release();
    if (ib) ib->Release();
    return same;
}

}  // namespace

HRESULT MethodContextObj::IsAborted(short* result) {
    // Not a builtin, so it is not counted. When aborted it returns the script's abortValue,
    // otherwise 0.
    return call(this, "IMethodContext.IsAborted",
                [&] { return giveValue(result, aborted ? script.abortValue : short{0}); }, out(result));
}

HRESULT MethodContextObj::GetAbortMethods(IDispatch** result) {
    return call(
        this, "IMethodContext.GetAbortMethods",
        [&] {
            // A new list object is built on each call from the current abort methods.
            auto list = make<AbortMethodListObj>(abortMethods);
            return give(result, static_cast<IDispatch*>(list.get()));
        },
        out(result));
}

HRESULT MethodContextObj::_set_comm_status(unsigned char mask, long action) {
    // Recorded and counted, with no other effect; the same holds for the other builtins that have
    // empty bodies.
    return builtin("IMethodContext._set_comm_status", [] {}, mask, action);
}

HRESULT MethodContextObj::_set_all_resp_code(long action) {
    return builtin("IMethodContext._set_all_resp_code", [] {}, action);
}

HRESULT MethodContextObj::_set_resp_code(unsigned char code, long action) {
    return builtin("IMethodContext._set_resp_code", [] {}, code, action);
}

HRESULT MethodContextObj::_set_device_status(unsigned char mask, long action) {
    return builtin("IMethodContext._set_device_status", [] {}, mask, action);
}

HRESULT MethodContextObj::_set_no_device(long action) {
    return builtin("IMethodContext._set_no_device", [] {}, action);
}

HRESULT MethodContextObj::abort(short* flag) {
    // Raises the abort only as the body of a counted builtin, so a builtin that fails at the bound
    // does not raise it.
    return builtin("IMethodContext.abort", [&] { aborted = true; }, flag);
}

HRESULT MethodContextObj::acknowledge(BSTR prompt, VARIANT* ids, long* result) {
    // Gives the next scripted answer, or 0 once the answers run out.
    return builtin("IMethodContext.acknowledge",
                   [&] { return giveValue(result, next(script.acknowledgements, 0L)); }, prompt, ids, out(result));
}

HRESULT MethodContextObj::add_abort_method(BSTR method, VARIANT_BOOL* result) {
    return builtin(
        "IMethodContext.add_abort_method",
        [&] {
            // Always gives VARIANT_TRUE, including for a method that is already listed.
            addAbortMethod(str(method));
            return giveValue(result, VARIANT_TRUE);
        },
        method, OutBool{result});
}

HRESULT MethodContextObj::dassign(BSTR var, float value, VARIANT_BOOL* result) {
    return builtin(
        "IMethodContext.dassign",
        [&] {
            // Overwrites any earlier value of the name, and valueOf reads it from then on.
            script.values[str(var)] = value;
            return giveValue(result, VARIANT_TRUE);
        },
        var, value, OutBool{result});
}

HRESULT MethodContextObj::delay(long seconds, BSTR prompt, VARIANT* ids) {
    return builtin("IMethodContext.delay", [] {}, seconds, prompt, ids);
}

HRESULT MethodContextObj::display_response_status(long command, short code) {
    return builtin("IMethodContext.display_response_status", [] {}, command, code);
}

HRESULT MethodContextObj::display_xmtr_status(BSTR var, long bit) {
    return builtin("IMethodContext.display_xmtr_status", [] {}, var, bit);
}

HRESULT MethodContextObj::fassign(BSTR var, float value, VARIANT_BOOL* result) {
    return builtin(
        "IMethodContext.fassign",
        [&] {
            script.values[str(var)] = value;
            return giveValue(result, VARIANT_TRUE);
        },
        var, value, OutBool{result});
}

HRESULT MethodContextObj::fvar_value(BSTR var, double* result) {
    return builtin(
        "IMethodContext.fvar_value",
        [&]() -> HRESULT {
            double x = 0;
            HRESULT hr = valueOf(var, &x);
            // A lookup failure, for example a missing name, becomes the builtin's status and
            // leaves *result unset.
            return FAILED(hr) ? hr : giveValue(result, x);
        },
        var, out(result));
}

HRESULT MethodContextObj::get_dev_var_value(BSTR prompt, VARIANT* ids, BSTR var, long* result) {
    // Gives the next scripted device value, or 0 once the values run out; the prompt and variable
    // only appear in the trace.
    return builtin("IMethodContext.get_dev_var_value", [&] { return giveValue(result, next(script.devValues, 0L)); },
                   prompt, ids, var, out(result));
}

HRESULT MethodContextObj::get_local_var_value(BSTR prompt, VARIANT* ids, VARIANT* local, long* result) {
    return builtin(
        "IMethodContext.get_local_var_value",
        [&]() -> HRESULT {
            if (!local) return E_POINTER;
            // With no scripted local values, the variant is left as it is and the call still
            // succeeds.
            if (!script.localValues.empty()) {
                float x = next(script.localValues, 0.0f);
                // Only a float variant, direct or by reference, can take the value. Other types
                // fail after the scripted value has already been used up.
                if (local->vt == (VT_BYREF | VT_R4) && local->pfltVal)
                    *local->pfltVal = x;
                else if (local->vt == VT_R4)
                    local->fltVal = x;
                else
                    return DISP_E_TYPEMISMATCH;
            }
            // Gives 0 on every successful call.
            return giveValue(result, 0L);
        },
        prompt, ids, local, out(result));
}

HRESULT MethodContextObj::get_more_status(IMethodString** status, IMethodString** more, long* result) {
    return builtin(
        "IMethodContext.get_more_status",
        [&]() -> HRESULT {
            if (!status || !more) return E_POINTER;
            // Once the script is exhausted, a default More is used, so no bytes are written.
            Script::More m = next(script.moreStatus, Script::More{});
            // Bytes are written only into the host's own string objects; other string objects are
            // left unchanged.
            if (auto* s = hostCast<MethodStringObj>(*status)) s->writeBytes(m.status);
            if (auto* s = hostCast<MethodStringObj>(*more)) s->writeBytes(m.more);
            return giveValue(result, m.result);
        },
        status, more, out(result));
}

HRESULT MethodContextObj::iassign(BSTR var, short value, VARIANT_BOOL* result) {
    return builtin(
        "IMethodContext.iassign",
        [&] {
            script.values[str(var)] = value;
            return giveValue(result, VARIANT_TRUE);
        },
        var, value, OutBool{result});
}

HRESULT MethodContextObj::ivar_value(BSTR var, short* result) {
    return builtin(
        "IMethodContext.ivar_value",
        [&]() -> HRESULT {
            double x = 0;
            HRESULT hr = valueOf(var, &x);
            if (FAILED(hr)) return hr;
            // The bounds are exclusive and the value is cut toward zero. So -32768.9 gives -32768,
            // 32767.9 gives 32767, and 32768 or NaN gives DISP_E_OVERFLOW.
            if (!(x > -32769.0 && x < 32768.0)) return DISP_E_OVERFLOW;
            return giveValue(result, static_cast<short>(x));  // toward zero
        },
        var, out(result));
}

HRESULT MethodContextObj::process_abort() {
    // Unlike abort, it takes no flag; it raises the same abort.
    return builtin("IMethodContext.process_abort", [&] { aborted = true; });
}

HRESULT MethodContextObj::remove_abort_method(BSTR method, VARIANT_BOOL* result) {
    return builtin(
        "IMethodContext.remove_abort_method",
        [&] {
            std::wstring name = str(method);
            // Only the first method with that name is removed.
            auto it = std::find_if(abortMethods.begin(), abortMethods.end(),
                                   [&](const Held<IItemRef>& m) { return refInfo(m.get()).name == name; });
            bool found = it != abortMethods.end();
            // A name that is not listed gives VARIANT_FALSE and leaves the list unchanged.
            if (found) abortMethods.erase(it);
            return giveValue(result, found ? VARIANT_TRUE : VARIANT_FALSE);
        },
        method, OutBool{result});
}

HRESULT MethodContextObj::select_from_list(BSTR prompt, VARIANT* ids, BSTR options, long* result) {
    // Gives the next scripted selection, or 0 once the selections run out.
    return builtin("IMethodContext.select_from_list", [&] { return giveValue(result, next(script.selections, 0L)); },
                   prompt, ids, options, out(result));
}

HRESULT MethodContextObj::send(long command, IMethodString** status, long* result) {
    return builtin(
        "IMethodContext.send",
        [&]() -> HRESULT {
            if (!status) return E_POINTER;
            // An exhausted script gives a default Send, so no bytes are written.
            Script::Send s = next(script.sends, Script::Send{});
            if (auto* m = hostCast<MethodStringObj>(*status)) m->writeBytes(s.status);
            return giveValue(result, s.result);
        },
        command, status, out(result));
}

HRESULT MethodContextObj::send_command(long command, long* result) {
    // Gives the next scripted command result, or 0 once they run out.
    return builtin("IMethodContext.send_command",
                   [&] { return giveValue(result, next(script.commandResults, 0L)); }, command, out(result));
}

HRESULT MethodContextObj::VARID(BSTR var, short* result) {
    return builtin(
        "IMethodContext.VARID",
        [&] {
            std::wstring name = str(var);
            auto it = script.varIds.find(name);
            // Ids from the script are used first. An unseen name takes the next counter value and
            // keeps it, so asking for the same name twice gives the same id.
            if (it == script.varIds.end()) it = script.varIds.emplace(name, ++nextVarId_).first;
            return giveValue(result, it->second);
        },
        var, out(result));
}

HRESULT MethodContextObj::GetLocalizedText(BSTR s, BSTR* result) {
    return call(
        this, "IMethodContext.GetLocalizedText",
        [&]() -> HRESULT {
            // Not a builtin, so it is not counted; a null string gives an empty Text.
            if (!s) return give(result, Text());
            return give(result, Text(localizedSection(str(s), script.language)));
        },
        s, out(result));
}

HRESULT MethodContextObj::SetLocalVariables(IKeyedCollection** table) {
    return call(
        this, "IMethodContext.SetLocalVariables",
        [&]() -> HRESULT {
            if (!table) return E_POINTER;
            Held<IKeyedCollection> given(*table);
            // By default only the latest table is held; with keepEveryTable set, every table
            // passed in is kept in order.
            if (!keepEveryTable) {
                // The tables let go of here are the component's to reuse: the trace forgets them.
                for (auto& t : tables)
                    if (!sameObject(t.get(), given.get())) trace().released(t.get());
                // A table passed in again is not reported as released, so the trace still knows
                // it.
                tables.clear();
            }
            tables.push_back(std::move(given));
            return S_OK;
        },
        table);
}

// ---- multi-language texts ----

std::wstring localizedSection(std::wstring_view s, std::string_view language) {
    // Only these three tags split the text; any other "|xx|" stays part of a section.
    static const wchar_t* const tags[] = {L"|fr|", L"|de|", L"|kt|"};
    size_t firstTag = std::wstring_view::npos;
    // The default section runs up to the earliest of the three tags, or to the end when none is
    // present.
    for (auto tag : tags) firstTag = std::min(firstTag, s.find(tag));
    std::wstring_view def = s.substr(0, firstTag);
    // An empty language, or "default", gives the default section.
    if (language.empty() || language == "default") return std::wstring(def);
    std::wstring tag = L"|" + widen(language) + L"|";
    size_t at = s.find(tag);
    // If the language has no section, the default section is used. For example, with
    // "Hi|fr|Salut|de|Hallo", the language "fr" gives "Salut" and "it" gives "Hi".
    if (at == std::wstring_view::npos) return std::wstring(def);
    size_t start = at + tag.size();
    size_t end = std::wstring_view::npos;
    // A section ends at the next of the three tags after it, or at the end of the text.
    for (auto t : tags) {
        size_t n = s.find(t, start);
        if (n < end) end = n;
    }
    return std::wstring(s.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
}

// ---- reading a keyed collection ----

namespace {

HRESULT invoke(IUnknown* table, DISPID id, WORD flags, VARIANT* arg, VARIANT* result) {
    if (!table) return E_POINTER;
    IDispatch* d = nullptr;
    HRESULT hr = table->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d));
    if (FAILED(hr)) return hr;
    // At most one positional argument and no named ones.
    DISPPARAMS params{arg, nullptr, arg ? 1u : 0u, 0};
    hr = d->Invoke(id, IID_NULL, 0, flags, &params, result, nullptr, nullptr);
    d->Release();
    return hr;
}

}  // namespace

long tableCount(IUnknown* table) {
    Var r;
    // Reads the property at dispatch id 2 and converts it to a Long. A failure at either step
    // gives -1, which no real count can be.
    if (FAILED(invoke(table, 2, DISPATCH_PROPERTYGET, nullptr, r.get()))) return -1;
    Var n;
    if (FAILED(VariantChangeType(n.get(), r.get(), 0, VT_I4))) return -1;
    return n->lVal;
}

Var tableItem(IUnknown* table, const VARIANT& index, HRESULT* hr) {
    Var arg(index), r;
    // Dispatch id 0 is the default member. Both method and property-get flags are passed, so
    // either kind of table answers.
    HRESULT h = invoke(table, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arg.get(), r.get());
    // The status is reported only when the caller asked for it; a failure gives an empty Var.
    if (hr) *hr = h;
    return FAILED(h) ? Var() : r;
}

Var tableItem(IUnknown* table, std::wstring_view key, HRESULT* hr) {
    // The key is passed as a BSTR variant through the index overload.
    return tableItem(table, *Var::bstr(key), hr);
}

std::vector<Var> tableItems(IUnknown* table) {
    std::vector<Var> items;
    Var r;
    // Any failure, from the enumerator request to its query, gives an empty list instead of an
    // error.
    if (FAILED(invoke(table, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, r.get()))) return items;
    if (r.vt() != VT_UNKNOWN && r.vt() != VT_DISPATCH) return items;
    IEnumVARIANT* e = nullptr;
    if (!r->punkVal || FAILED(r->punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)))) return items;
    for (;;) {
        Var v;
        ULONG got = 0;
        // Pulls one element at a time and stops at the first call that does not give S_OK with
        // exactly one element.
        if (e->Next(1, v.get(), &got) != S_OK || got != 1) break;
        items.push_back(v);
    }
    e->Release();
    return items;
}

}  // namespace hosttest
