// Commands and their sub-objects.

#include "recording_host/commands.h"

namespace hosttest {

// The transaction list is created together with the attribute object, so GetTransactions has a
// list to hand out before any setter runs. responseCodes gets no initializer here and is only ever
// set by SetResponseCodes.
CmdAttrsObj::CmdAttrsObj() : transactions(make<TransactionListObj>()) {}

HRESULT CmdAttrsObj::SetNumber(long n) {
    // Every method here passes call() three things: the interface-qualified method name, a lambda
    // that does the work, and the arguments. Lambdas that cannot fail return nothing, while those
    // that check a pointer return an HRESULT.
    return call(this, "ICmdAttrs.SetNumber", [&] { number = n; }, n);
}

HRESULT CmdAttrsObj::GetTransactions(ITransactionList** result) {
    // out(result) marks the out-parameter among the arguments handed to call(). The lambda itself
    // returns whatever give() returns for the held list.
    return call(this, "ICmdAttrs.GetTransactions", [&] { return give(result, transactions); }, out(result));
}

HRESULT CmdAttrsObj::GetResponseCodes(IResponseCodeList** result) {
    return call(this, "ICmdAttrs.GetResponseCodes", [&] { return give(result, responseCodes); }, out(result));
}

HRESULT CmdAttrsObj::SetResponseCodes(IResponseCodeList* list) {
    return call(
        this, "ICmdAttrs.SetResponseCodes",
        [&] {
            // The newest list replaces responseCodes, so GetResponseCodes answers with the last
            // one installed. Every list, repeats included, is also appended to responseCodeLists
            // in call order: installing A and then B leaves responseCodes == B and
            // responseCodeLists == {A, B}.
            responseCodes = Held<IResponseCodeList>(list);
            responseCodeLists.push_back(responseCodes);
        },
        list);
}

HRESULT CmdAttrsObj::SetItemRef(IItemRef** ref) {
    // SetItemRef and GetItem share the operations setItemRefOp and getItemOp, passing only the
    // name under which the call is made.
    return setItemRefOp("ICmdAttrs.SetItemRef", ref);
}

HRESULT CmdAttrsObj::SetOperation(long op) {
    return call(this, "ICmdAttrs.SetOperation", [&] { operation = op; }, op);
}

HRESULT CmdAttrsObj::GetItem(IDispatch** result) {
    return getItemOp("ICmdAttrs.GetItem", result);
}

TransactionObj* TransactionListObj::at(size_t i) const {
    // An index at or past size() gives nullptr rather than failing. For example, with two entries
    // at(1) is the second one and at(2) is nullptr.
    return i < entries.size() ? hostCast<TransactionObj>(entries[i].get()) : nullptr;
}

HRESULT TransactionListObj::Add(ITransaction** transaction) {
    return call(
        this, "ITransactionList.Add",
        [&]() -> HRESULT {
            // A null pointer-to-pointer is refused with E_POINTER before anything is appended, so
            // the list stays unchanged.
            if (!transaction) return E_POINTER;
            entries.push_back(Held<ITransaction>(*transaction));
            return S_OK;
        },
        transaction);
}

DataItemListObj* TransactionObj::requestObj() const {
    // Casts the held request list to the host's own class so tests can read its entries; replyObj
    // does the same for the reply.
    return hostCast<DataItemListObj>(request.get());
}

DataItemListObj* TransactionObj::replyObj() const {
    return hostCast<DataItemListObj>(reply.get());
}

HRESULT TransactionObj::SetNumber(long n) {
    return call(this, "ITransaction.SetNumber", [&] { number = n; }, n);
}

HRESULT TransactionObj::GetRequest(IDataItemList** result) {
    return call(this, "ITransaction.GetRequest", [&] { return give(result, request); }, out(result));
}

HRESULT TransactionObj::SetRequest(IDataItemList* list) {
    // Each call replaces the list held before, so only the latest request and the latest reply are
    // kept, unlike the response-code history of CmdAttrsObj.
    return call(this, "ITransaction.SetRequest", [&] { request = Held<IDataItemList>(list); }, list);
}

HRESULT TransactionObj::GetReply(IDataItemList** result) {
    return call(this, "ITransaction.GetReply", [&] { return give(result, reply); }, out(result));
}

HRESULT TransactionObj::SetReply(IDataItemList* list) {
    return call(this, "ITransaction.SetReply", [&] { reply = Held<IDataItemList>(list); }, list);
}

DataItemObj* DataItemListObj::at(size_t i) const {
    return i < entries.size() ? hostCast<DataItemObj>(entries[i].get()) : nullptr;
}

HRESULT DataItemListObj::Add(IDataItem** item, long* before, long* after) {
    return call(
        this, "IDataItemList.Add",
        [&]() -> HRESULT {
            // All three pointers must be non-null, or E_POINTER comes back with the list
            // unchanged. The position comes from *before, which is passed to insertEntry together
            // with the new entry.
            if (!item || !before || !after) return E_POINTER;
            insertEntry(entries, Held<IDataItem>(*item), *before);
            return S_OK;
        },
        item, before, after);
}

HRESULT DataItemObj::SetMask(long m) {
    return call(this, "IDataItem.SetMask", [&] { mask = m; }, m);
}

HRESULT DataItemObj::SetIndexFlag(VARIANT_BOOL flag) {
    // Bool{flag} wraps the value only among the arguments handed to call(), while the field keeps
    // the raw VARIANT_BOOL.
    return call(this, "IDataItem.SetIndexFlag", [&] { indexFlag = flag; }, Bool{flag});
}

HRESULT DataItemObj::SetInfoFlag(VARIANT_BOOL flag) {
    return call(this, "IDataItem.SetInfoFlag", [&] { infoFlag = flag; }, Bool{flag});
}

HRESULT DataItemObj::SetDataKind(long* k) {
    return call(
        this, "IDataItem.SetDataKind",
        [&]() -> HRESULT {
            // The kind arrives by pointer, so a null pointer returns E_POINTER and leaves dataKind
            // as std::nullopt; otherwise the pointed-to value is copied.
            if (!k) return E_POINTER;
            dataKind = *k;
            return S_OK;
        },
        k);
}

HRESULT DataItemObj::SetConstant(VARIANT v) {
    // The field stores Var::deref(v), while the VARIANT v as given goes to call().
    return call(this, "IDataItem.SetConstant", [&] { constant = Var::deref(v); }, v);
}

HRESULT DataItemObj::SetReference(IItemRef** ref) {
    return call(
        this, "IDataItem.SetReference",
        [&]() -> HRESULT {
            if (!ref) return E_POINTER;
            // referenceSet records that SetReference succeeded, independent of what *ref held. A
            // null ref returns E_POINTER and leaves both fields untouched.
            reference = Held<IItemRef>(*ref);
            referenceSet = true;
            return S_OK;
        },
        ref);
}

ResponseCodeObj* ResponseCodeListObj::at(size_t i) const {
    return i < entries.size() ? hostCast<ResponseCodeObj>(entries[i].get()) : nullptr;
}

HRESULT ResponseCodeListObj::Add(IResponseCode** code) {
    return call(
        this, "IResponseCodeList.Add",
        [&]() -> HRESULT {
            if (!code) return E_POINTER;
            entries.push_back(Held<IResponseCode>(*code));
            return S_OK;
        },
        code);
}

HRESULT ResponseCodeObj::SetValue(long v) {
    return call(this, "IResponseCode.SetValue", [&] { value = v; }, v);
}

HRESULT ResponseCodeObj::SetDescription(BSTR s) {
    // text(s) converts the BSTR into the Text field; SetHelp does the same for help.
    return call(this, "IResponseCode.SetDescription", [&] { description = text(s); }, s);
}

HRESULT ResponseCodeObj::SetHelp(BSTR s) {
    return call(this, "IResponseCode.SetHelp", [&] { help = text(s); }, s);
}

HRESULT ResponseCodeObj::SetType(long t) {
    return call(this, "IResponseCode.SetType", [&] { type = t; }, t);
}

}  // namespace hosttest
