// The command player: one transaction with its request and reply data items, then the response
// codes, as items/command.h describes.

#include "items/command.h"

#include <ranges>

namespace zrk {
namespace {

// The data item and the item reference built last are the builder's own until the next one of
// their kind is created or the builder ends.
struct Player {
    IDDKernel* kernel;
    IComponentModel* componentModel;
    ComPtr<IDataItem> item;
    ComPtr<IItemRef> ref;

    void build(const DataItem& d) {
        item = create<IDataItem>(CLSID_DataItem);
        if (d.source == DataItem::Source::Constant) {
            long kind = DATA_CONSTANT;
            check(item->SetDataKind(&kind));
            Variant value;
            Variant::setI2(value.get(), d.constant);
            check(item->SetConstant(*value.get()));
        } else {
            long kind = DATA_REFERENCE;
            check(item->SetDataKind(&kind));
            if (d.source == DataItem::Source::Variable) {
                ref = create<IItemRef>(CLSID_ItemRef);  // the previous one is released here
                InitItemRef(ref.Get(), d.variable, KIND_VARIABLE);
            } else {
                ref = ResolveArrayMember(kernel, componentModel, d.member);
            }
            check(item->SetReference(ref.GetAddressOf()));
            check(item->SetMask(d.mask));
        }
        if (d.info) check(item->SetInfoFlag(VARIANT_TRUE));
        if (d.index) check(item->SetIndexFlag(VARIANT_TRUE));
    }

    // Builds the items from the last to the first and inserts each before the first entry of the
    // list that `list` fetches anew.
    template <class GetList>
    void fill(std::span<const DataItem> items, GetList list) {
        for (const DataItem& d : std::views::reverse(items)) {
            build(d);
            ComPtr<IDataItemList> target = list();
            long before = ADD_BEFORE_FIRST;
            long after = 0;
            check(need(target)->Add(item.GetAddressOf(), &before, &after));
        }
    }
};

}  // namespace

void FillCommandAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, ICmdAttrs* Obj, long number,
                      const Checked<Command>& data) {
    const Command& command = *data;
    HeldArgument<IDDKernel> kernel(Kernel);
    HeldArgument<IComponentModel> componentModel(ComponentModel);
    ComPtr<ICmdAttrs> obj(need(Obj));
    Player player{kernel.get(), componentModel.get(), {}, {}};

    check(obj->SetNumber(number));
    check(obj->SetOperation(command.operation));

    ComPtr<ITransaction> transaction = create<ITransaction>(CLSID_Transaction);
    check(transaction->SetNumber(0));
    check(transaction->SetRequest(create<IDataItemList>(CLSID_DataItemList).Get()));
    player.fill(command.request, [&] {
        ComPtr<IDataItemList> list;
        check(transaction->GetRequest(list.GetAddressOf()));
        return list;
    });
    check(transaction->SetReply(create<IDataItemList>(CLSID_DataItemList).Get()));
    player.fill(command.reply, [&] {
        ComPtr<IDataItemList> list;
        check(transaction->GetReply(list.GetAddressOf()));
        return list;
    });
    {
        ComPtr<ITransactionList> transactions;
        check(obj->GetTransactions(transactions.GetAddressOf()));
        check(need(transactions)->Add(transaction.GetAddressOf()));
    }

    check(obj->SetResponseCodes(create<IResponseCodeList>(CLSID_ResponseCodeList).Get()));
    ComPtr<IResponseCode> rc;  // held until the next one is created or the builder ends
    for (const ResponseCode& code : command.responseCodes) {
        rc = create<IResponseCode>(CLSID_ResponseCode);
        check(rc->SetValue(code.value));
        check(rc->SetType(code.type));
        check(rc->SetDescription(Bstr(code.description).get()));
        check(rc->SetHelp(Bstr(L"").get()));
        ComPtr<IResponseCodeList> list;
        check(obj->GetResponseCodes(list.GetAddressOf()));
        check(need(list)->Add(rc.GetAddressOf()));
    }
}

}  // namespace zrk
