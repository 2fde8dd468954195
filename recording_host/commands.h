/*
 * Declares the host objects in which a component describes a command. A CmdAttrsObj holds a
 * TransactionListObj whose transactions each carry a request and a reply DataItemListObj of
 * DataItemObj entries, and it takes response-code lists of ResponseCodeObj entries through
 * SetResponseCodes. The setters store their arguments in optional, Held or Text fields, so a test
 * can read afterwards which values were set and which never were. Each list class exposes its
 * entries vector, holding the entries by interface, and an at() accessor that casts an entry back
 * to its host class for inspection.
 */
#pragma once
// Commands: the attribute object, its transaction list, transactions, data items and response codes.

#include <optional>
#include <vector>

#include "recording_host/items.h"

namespace hosttest {

class TransactionListObj;

// Class CmdAttrs. It holds its transaction list from its creation; the response-code list is the
// one last installed (every installed list is kept in responseCodeLists).
class CmdAttrsObj final : public AttrsObj<ICmdAttrs, KIND_COMMAND> {
public:
    CmdAttrsObj();
    const char* className() const override { return "CmdAttrs"; }

    // std::nullopt means the matching setter never ran, so SetNumber(0) can be told apart from no
    // call at all.
    std::optional<long> number, operation;
    // Typed as the host class rather than the interface, so tests reach its entries without a
    // cast; the constructor creates it.
    Held<TransactionListObj> transactions;
    Held<IResponseCodeList> responseCodes;
    // Every list passed to SetResponseCodes, in call order and repeats included; responseCodes is
    // always the last of them.
    std::vector<Held<IResponseCodeList>> responseCodeLists;

    HRESULT STDMETHODCALLTYPE SetNumber(long number) override;
    HRESULT STDMETHODCALLTYPE GetTransactions(ITransactionList** result) override;
    HRESULT STDMETHODCALLTYPE GetResponseCodes(IResponseCodeList** result) override;
    HRESULT STDMETHODCALLTYPE SetResponseCodes(IResponseCodeList* list) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE SetOperation(long operation) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class TransactionObj;

// A command's transaction list (only the host makes one).
class TransactionListObj final : public HostDual<ITransactionList> {
public:
    const char* className() const override { return "TransactionList"; }
    // Held by interface, so at() casts each entry back to TransactionObj and gives nullptr past
    // the end.
    std::vector<Held<ITransaction>> entries;
    TransactionObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(ITransaction** transaction) override;
};

class DataItemListObj;

class TransactionObj final : public HostDual<ITransaction> {
public:
    const char* className() const override { return "Transaction"; }
    std::optional<long> number;
    Held<IDataItemList> request, reply;
    // Give the request and reply lists as host objects through hostCast, for reading their
    // entries.
    DataItemListObj* requestObj() const;
    DataItemListObj* replyObj() const;
    HRESULT STDMETHODCALLTYPE SetNumber(long number) override;
    HRESULT STDMETHODCALLTYPE GetRequest(IDataItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetRequest(IDataItemList* list) override;
    HRESULT STDMETHODCALLTYPE GetReply(IDataItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetReply(IDataItemList* list) override;
};

class DataItemObj;

class DataItemListObj final : public HostDual<IDataItemList> {
public:
    const char* className() const override { return "DataItemList"; }
    std::vector<Held<IDataItem>> entries;  // in list order (ADD_BEFORE_FIRST inserts first)
    DataItemObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(IDataItem** item, long* before, long* after) override;
};

class DataItemObj final : public HostDual<IDataItem> {
public:
    const char* className() const override { return "DataItem"; }
    // Empty optionals mark setters that were never called. dataKind is set only when SetDataKind
    // gets a non-null pointer.
    std::optional<long> mask, dataKind;
    std::optional<VARIANT_BOOL> indexFlag, infoFlag;
    std::optional<Var> constant;
    Held<IItemRef> reference;
    // True once SetReference has stored a reference, whatever that reference holds.
    bool referenceSet = false;
    HRESULT STDMETHODCALLTYPE SetMask(long mask) override;
    HRESULT STDMETHODCALLTYPE SetIndexFlag(VARIANT_BOOL flag) override;
    HRESULT STDMETHODCALLTYPE SetInfoFlag(VARIANT_BOOL flag) override;
    HRESULT STDMETHODCALLTYPE SetDataKind(long* kind) override;
    HRESULT STDMETHODCALLTYPE SetConstant(VARIANT value) override;
    HRESULT STDMETHODCALLTYPE SetReference(IItemRef** ref) override;
};

class ResponseCodeObj;

class ResponseCodeListObj final : public HostDual<IResponseCodeList> {
public:
    const char* className() const override { return "ResponseCodeList"; }
    std::vector<Held<IResponseCode>> entries;
    ResponseCodeObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(IResponseCode** code) override;
};

class ResponseCodeObj final : public HostDual<IResponseCode> {
public:
    const char* className() const override { return "ResponseCode"; }
    // value and type stay std::nullopt until their setters run; description and help are converted
    // from BSTR by text().
    std::optional<long> value, type;
    Text description, help;
    HRESULT STDMETHODCALLTYPE SetValue(long value) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetType(long type) override;
};

}  // namespace hosttest
